#pragma once

#include "engine/render/Typesetter.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text in the node's colour over a black outline. Its content size is right as soon as the text is set.
class TextLabel : public Node {
public:
    TextLabel(std::string_view text, TextStyle style);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    const TextLayout& layout() const { return m_layout; }

protected:
    void draw(DrawList& list, const Transform& toPixels) const override;

private:
    void layOut();
    void drawGlyphs(DrawList& list, const Transform& toPixels, int outline, Color color) const;

    std::string m_text;
    TextStyle m_style;
    TextLayout m_layout;
};

} // namespace engine
