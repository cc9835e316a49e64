/*
 * Plain value types for points, sizes, boxes and the mappings between coordinate systems.
 * Comparisons are exact, with no tolerance for rounding. Transforms chain by multiplication, so a
 * node's place within its parent can be folded into one mapping and applied to many points.
 */
#pragma once

#include <algorithm>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    /// The part inside `bounds`. A side that is inside already keeps its exact length.
    constexpr Rect cutTo(const Rect& bounds) const
    {
        const auto length = [](float start, float size, float low, float high) {
            // In floats, start + size - start may differ slightly from size, so an inner side
            // skips that sum. A side from 8 with length 5, cut to 0 to 10, gives min(13, 10) - 8 =
            // 2; one wholly outside comes out negative and becomes 0.
            const bool inside = start >= low && start + size <= high;
            return std::max(0.0f, inside ? size : std::min(start + size, high) - std::max(start, low));
        };
        return {std::max(x, bounds.x), std::max(y, bounds.y), length(x, width, bounds.x, bounds.x + bounds.width),
                length(y, height, bounds.y, bounds.y + bounds.height)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps a point to origin + xAxis * x + yAxis * y.
struct Transform {
    // The defaults map each point to itself.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return origin + direction(p); }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        // Axes are directions and must not pick up this origin; only the inner origin is mapped as
        // a point.
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
};

} // namespace engine
