/*
 * Keeps the typed text apart from the label's text, which is the typed text plus whatever is being
 * composed. Each change to the typed text ends in compose, which rebuilds the label and restarts
 * the caret's blink.
 */
#include "engine/nodes/TextEntry.h"

#include "engine/Runtime.h"
#include "engine/core/Utf8.h"

#include <cmath>

namespace engine {

void TextEntry::beginEditing()
{
    runtime().input().setEditedEntry(std::static_pointer_cast<TextEntry>(shared_from_this()));
    m_caretTime = 0;
}

void TextEntry::endEditing()
{
    runtime().input().setEditedEntry({});
}

bool TextEntry::isEditing() const
{
    return runtime().input().editedEntry() == this;
}

void TextEntry::clear()
{
    m_typed.clear();
    compose("");
}

void TextEntry::type(std::string_view typed)
{
    for (const char byte : typed) {
        // The bytes of a multi-byte character are 128 or more. As signed chars they would be
        // negative and dropped with the control characters.
        if (static_cast<unsigned char>(byte) >= ' ')
            m_typed += byte;
    }
    compose("");
}

void TextEntry::compose(std::string_view composing)
{
    setText(m_typed + std::string(composing));
    m_caretTime = 0;
}

void TextEntry::backspace()
{
    // While it composes, the key is the input method's.
    if (m_typed.empty() || text() != m_typed)
        return;
    m_typed.resize(utf8Prefix(m_typed, m_typed.size() - 1).size());
    compose("");
}

void TextEntry::animate(float seconds)
{
    // Wraps each second; draw shows the caret during the first half.
    m_caretTime = std::fmod(m_caretTime + seconds, 1.0f);
}

void TextEntry::draw(DrawList& list, const Transform& toPixels) const
{
    TextLabel::draw(list, toPixels);
    const auto em = static_cast<float>(layout().fontSize);
    if (isEditing() && m_caretTime < 0.5f)
        list.addPlain(toPixels, {layout().end.x + 1, layout().end.y - 0.15f * em, 3, em}, {color(), opacity()});
}

} // namespace engine
