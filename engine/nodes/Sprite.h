#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture or a rectangle of one. Its content size is that rectangle's.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view path);
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// A plain rectangle in the node's colour.
    explicit Sprite(Size size);

    /// Null for a plain rectangle.
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    /// In pixels from the picture's top left. What reaches outside the picture is cut off.
    const Rect& textureRect() const { return m_rect; }
    void setTextureRect(const Rect& rect);

    /// Left to right, in place.
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored) { m_mirrored = mirrored; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(DrawList& list, const Transform& toPixels) const override;
    void drawLeftPart(DrawList& list, const Transform& toPixels, float share) const;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Blend m_blend = Blend::Normal;
    bool m_mirrored = false;
};

} // namespace engine
