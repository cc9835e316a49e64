#include "engine/sdl/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface surfaceOver(Picture& picture)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                               picture.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Picture Picture::load(const std::string& file)
{
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!decoded)
        return {};
    Picture picture{decoded->w, decoded->h, std::vector<Pixel>(static_cast<std::size_t>(decoded->w) * decoded->h)};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(picture).get(), nullptr) != 0)
        return {};
    return picture;
}

bool Picture::savePng(const std::string& file)
{
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Picture::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Picture::spreadEdgeColors()
{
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
            lend(row[x], row[right]);
            lend(row[x], below[x]);
            lend(row[x], below[right]);
            lend(row[right], below[x]);
        }
    }
}

Picture Picture::halved() const
{
    Picture half{(width + 1) / 2, (height + 1) / 2, {}};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < height; y += 2) {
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
            half.pixels.push_back({mean(r), mean(g), mean(b), static_cast<std::uint8_t>((a + 2) / 4)});
        }
    }
    return half;
}

} // namespace engine
