/*
 * Defines colours that compare channel by channel: bytes without alpha, which start as white, and
 * floats with alpha, which start at zero and so are fully transparent.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

/// Channels from 0 to 1, for particles.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr ColorF withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const ColorF&, const ColorF&) = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};

} // namespace engine
