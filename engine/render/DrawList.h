#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <span>
#include <vector>

namespace engine {

struct Texture;

enum class Blend { Normal, Additive };

struct Paint {
    Color color;
    int opacity = 255;
    Blend blend = Blend::Normal;
};

struct Vertex {
    Vec2 position; ///< pixels from the picture's top left
    Color color;
    std::uint8_t opacity;
    Vec2 texel; ///< from 0 to 1
};

/// One frame as quads of four vertices. Consecutive quads that can go out in one call form a batch.
class DrawList {
public:
    struct Material {
        Texture* texture; ///< null for plain colour
        bool halved;      ///< drawn from the half-size picture
        Blend blend;
        Rect clip;

        friend bool operator==(const Material&, const Material&) = default;
    };
    struct Batch {
        Material material;
        std::size_t firstQuad;
        std::size_t quads;
    };

    void begin(Size area);
    Size area() const { return m_area; }
    const Rect& clip() const { return m_clip; }
    void setClip(const Rect& pixels) { m_clip = pixels; }

    void addPlain(const Transform& toPixels, const Rect& place, const Paint& paint);
    /// `cell` counts texels from the picture's top left. Nothing from outside it bleeds in.
    void addCell(const Transform& toPixels, const Rect& place, const Paint& paint, Texture& texture, const Rect& cell,
                 bool mirrored = false);

    std::span<const Vertex> vertices() const { return m_vertices; }
    std::span<const Batch> batches() const { return m_batches; }

private:
    void addQuad(const Transform& toPixels, const Rect& place, const Paint& paint, Texture* texture, bool halved,
                 Vec2 topLeft, Vec2 bottomRight);

    Size m_area;
    Rect m_clip;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

} // namespace engine
