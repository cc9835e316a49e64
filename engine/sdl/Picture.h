#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Decoded pixels, row by row from the top, with colours not multiplied by their alpha.
struct Picture {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// Empty when the file cannot be decoded.
    static Picture load(const std::string& file);
    bool savePng(const std::string& file);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool isOpaque() const;
    /// Gives clear pixels the colour of a visible neighbour, so that smoothing draws no dark fringe.
    void spreadEdgeColors();
    Picture halved() const;
};

} // namespace engine
