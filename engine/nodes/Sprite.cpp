/*
 * Shows a rectangle of a texture, or a plain one where there is no texture. Every constructor ends
 * in setTextureRect, which sets the rectangle and the node's content size together.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Runtime.h"

namespace engine {

Sprite::Sprite(std::string_view path) : Sprite(resources().texture(path)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) : m_texture(std::move(texture))
{
    setTextureRect({0, 0, m_texture->size.width, m_texture->size.height});
}

Sprite::Sprite(Size size)
{
    setTextureRect({0, 0, size.width, size.height});
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_rect = m_texture ? rect.cutTo({0, 0, m_texture->size.width, m_texture->size.height}) : rect;
    setSize({m_rect.width, m_rect.height});
}

void Sprite::draw(DrawList& list, const Transform& toPixels) const
{
    drawLeftPart(list, toPixels, 1);
}

void Sprite::drawLeftPart(DrawList& list, const Transform& toPixels, float share) const
{
    const Rect place{0, 0, width() * share, height()};
    const Paint paint{color(), opacity(), m_blend};
    // The cell is narrowed along with the place, so a share of 0.5 crops the picture to its left
    // half instead of squeezing it.
    if (m_texture)
        list.addCell(toPixels, place, paint, *m_texture, {m_rect.x, m_rect.y, place.width, place.height}, m_mirrored);
    else
        list.addPlain(toPixels, place, paint);
}

} // namespace engine
