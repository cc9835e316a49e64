#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine {

/// Decoded pixels, row by row from the top, with colours not multiplied by their alpha.
class Picture {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    Picture() = default;
    /// All clear.
    Picture(int width, int height);

    int width = 0;
    int height = 0;
    std::span<Pixel> pixels;

    /// 0 × 0 when the file cannot be decoded. With `onlyToUpload`, a file without alpha stays as it is stored
    /// and has no `pixels`, which spares a backdrop a second copy.
    static Picture load(const std::string& file, bool onlyToUpload = false);
    const SDL_Surface& surface() const { return *m_surface; }
    bool savePng(const std::string& file) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool isOpaque() const;
    /// Gives clear pixels the colour of a visible neighbour, so that smoothing draws no dark fringe.
    void spreadEdgeColors();
    Picture halved() const;

private:
    struct Freer {
        void operator()(SDL_Surface* surface) const;
    };

    /// Takes over a surface, or null.
    explicit Picture(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, Freer> m_surface;
};

} // namespace engine
