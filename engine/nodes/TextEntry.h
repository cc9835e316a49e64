#pragma once

#include "engine/nodes/TextLabel.h"

namespace engine {

/// A label that the player types into, with a caret at its end. It takes typing from beginEditing to
/// endEditing, and only while it is shown.
class TextEntry : public TextLabel {
public:
    explicit TextEntry(TextStyle style) : TextLabel("", std::move(style)) {}

    /// Also brings up the platform's keyboard.
    void beginEditing();
    void endEditing();
    bool isEditing() const;
    void clear();

    void type(std::string_view typed);
    /// Shows what the input method is composing after the text, until it is typed or replaced.
    void compose(std::string_view composing);
    /// Removes one character, however many bytes it has.
    void backspace();

private:
    void animate(float seconds) override;
    void draw(DrawList& list, const Transform& toPixels) const override;

    std::string m_typed;
    float m_caretTime = 0;
};

} // namespace engine
