/*
 * Loads, saves and reworks pictures held in SDL surfaces. The pixels span looks straight into the
 * surface that the picture owns, and is filled in only for 32-bit RGBA. Code that reads single
 * pixels therefore depends on the format chosen in load.
 */
#include "engine/sdl/Picture.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

void Picture::Freer::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

Picture::Picture(int width, int height)
    : Picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))
{
}

Picture::Picture(SDL_Surface* surface) : m_surface(surface)
{
    if (!surface)
        return;
    width = surface->w;
    height = surface->h;
    // Any other format leaves the span empty, and at() must not be used then.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32)
        pixels = {static_cast<Pixel*>(surface->pixels), static_cast<std::size_t>(width) * height};
}

Picture Picture::load(const std::string& file, bool onlyToUpload)
{
    std::unique_ptr<SDL_Surface, Freer> decoded(IMG_Load(file.c_str()));
    if (!decoded)
        return {};
    const Uint32 format = decoded->format->format;
    // The converted surface is made before reset frees the decoded one. If conversion fails, the
    // result is null and the picture 0 × 0.
    if (format != SDL_PIXELFORMAT_RGBA32 && !(onlyToUpload && format == SDL_PIXELFORMAT_RGB24))
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return Picture(decoded.release());
}

bool Picture::savePng(const std::string& file) const
{
    return m_surface && IMG_SavePNG(m_surface.get(), file.c_str()) == 0;
}

bool Picture::isOpaque() const
{
    // Also true for an empty span, so a picture kept as RGB24 counts as opaque.
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Picture::spreadEdgeColors()
{
    // Alpha stays 0, so a borrowed colour is not lent on and reaches direct neighbours only.
    const auto lend = [](Pixel& a, Pixel& b) {
        if (a.a == 0 && b.a != 0)
            a = {b.r, b.g, b.b, 0};
        else if (b.a == 0 && a.a != 0)
            b = {a.r, a.g, a.b, 0};
    };
    for (int y = 0; y < height; ++y) {
        Pixel* row = &at(0, y);
        Pixel* below = &at(0, std::min(y + 1, height - 1));
        for (int x = 0; x < width; ++x) {
            const int right = std::min(x + 1, width - 1);
            // These four pairs, taken at each pixel, cover all eight neighbours. At the right and
            // bottom edges the clamped index may pair a pixel with itself, which changes nothing.
            lend(row[x], row[right]);
            lend(row[x], below[x]);
            lend(row[x], below[right]);
            lend(row[right], below[x]);
        }
    }
}

Picture Picture::halved() const
{
    Picture half((width + 1) / 2, (height + 1) / 2);
    // An odd last row or column is counted twice: 5 rows become 3. If the new surface could not be
    // made, half.height is 0 and nothing is written.
    for (int y = 0; y < 2 * half.height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            const int below = std::min(y + 1, height - 1);
            int r = 0, g = 0, b = 0, a = 0;
            for (const Pixel& pixel : {at(x, y), at(right, y), at(x, below), at(right, below)}) {
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                a += pixel.a;
            }
            const auto mean = [a](int sum) { return static_cast<std::uint8_t>(a > 0 ? sum / a : 0); };
            // Colours are weighted by alpha, so clear pixels do not darken the edge: one opaque
            // red pixel and three clear ones give full red with alpha 64.
            half.at(x / 2, y / 2) = {mean(r), mean(g), mean(b), static_cast<std::uint8_t>((a + 2) / 4)};
        }
    }
    return half;
}

} // namespace engine
