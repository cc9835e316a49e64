/*
 * Typesets its text whenever that changes and takes the node's size from the layout. Glyphs are
 * looked up afresh at every draw, so a label keeps no pointers into the atlas.
 */
#include "engine/nodes/TextLabel.h"

#include "engine/Runtime.h"

namespace engine {

TextLabel::TextLabel(std::string_view text, TextStyle style) : m_text(text), m_style(std::move(style))
{
    layOut();
}

void TextLabel::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void TextLabel::layOut()
{
    resources().typesetter().layOut(m_text, m_style, m_layout);
    setSize(m_layout.size);
}

// The outline's width shrinks with the font size that the layout settled on: 4 at a style size of
// 40 becomes 2 at 20. It stays at least 1, since 0 asks the atlas for the plain glyph.
void TextLabel::draw(DrawList& list, const Transform& toPixels) const
{
    // All outlines first, or each would bite into the letter before it.
    if (m_style.outline > 0)
        drawGlyphs(list, toPixels, std::max(1, m_style.outline * m_layout.fontSize / m_style.size), BLACK);
    drawGlyphs(list, toPixels, 0, color());
}

void TextLabel::drawGlyphs(DrawList& list, const Transform& toPixels, int outline, Color color) const
{
    GlyphAtlas& atlas = resources().glyphs();
    for (const PlacedGlyph& placed : m_layout.glyphs) {
        const GlyphAtlas::Glyph& glyph =
            atlas.glyph({placed.face, placed.index, m_layout.fontSize, outline, m_style.thickened});
        const Vec2 corner = placed.pen + glyph.corner;
        if (glyph.page)
            list.addCell(toPixels, {corner.x, corner.y, glyph.cell.width, glyph.cell.height}, {color, opacity()},
                         *glyph.page, glyph.cell);
    }
}

} // namespace engine
