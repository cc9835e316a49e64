#include "engine/sdl/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, texel) == offsetof(SDL_Vertex, tex_coord));

/// The picture and its reductions; none when the file is broken.
using Decoded = std::vector<Picture>;

Decoded decode(const std::string& file, int reductions)
{
    Decoded sizes;
    if (Picture picture = Picture::load(file); !picture.pixels.empty()) {
        sizes.push_back(std::move(picture));
        for (int i = 0; i < reductions; ++i)
            sizes.push_back(sizes.back().halved());
    }
    for (Picture& picture : sizes) {
        if (!picture.isOpaque())
            picture.spreadEdgeColors();
    }
    return sizes;
}

// Pictures are decoded on many threads and freed once uploaded. Left to itself, the GNU allocator would
// keep that memory, and a separate store of it for each thread.
#ifdef __GLIBC__
void shareOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

void giveBackFreedMemory()
{
    malloc_trim(0);
}
#else
void shareOneHeap() {}
void giveBackFreedMemory() {}
#endif

SDL_Rect wholePixels(const Rect& rect)
{
    const int left = toInt(std::round(rect.x));
    const int top = toInt(std::round(rect.y));
    return {left, top, toInt(std::round(rect.x + rect.width)) - left, toInt(std::round(rect.y + rect.height)) - top};
}

SDL_BlendMode blendMode(Blend blend)
{
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

struct SdlRenderer::Uploaded {
    /// A scene's pictures are decoded side by side while it is being built and faded to.
    std::future<Decoded> decoding;
    std::vector<SDL_Texture*> sizes;

    ~Uploaded() { std::ranges::for_each(sizes, SDL_DestroyTexture); }
};

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForDisplay)
{
    shareOneHeap();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    m_renderer = SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!m_renderer)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
}

SdlRenderer::~SdlRenderer()
{
    IMG_Quit();
    SDL_DestroyRenderer(m_renderer);
}

Size SdlRenderer::pictureSize(Size screen) const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const float scale = std::min(static_cast<float>(width) / screen.width, static_cast<float>(height) / screen.height);
    return {std::round(screen.width * scale), std::round(screen.height * scale)};
}

void SdlRenderer::prepare(Texture& texture)
{
    if (texture.rendererData)
        return;
    const auto uploaded = std::make_shared<Uploaded>();
    if (texture.file.empty())
        uploaded->sizes.push_back(create(toInt(texture.size.width), toInt(texture.size.height)));
    else
        uploaded->decoding = std::async(decode, texture.file, texture.reductions());
    texture.rendererData = uploaded;
}

bool SdlRenderer::upload(Texture& texture)
{
    auto& uploaded = *static_cast<Uploaded*>(texture.rendererData.get());
    const bool decoded = uploaded.decoding.valid();
    if (decoded) {
        for (const Picture& picture : uploaded.decoding.get()) {
            uploaded.sizes.push_back(create(picture.width, picture.height));
            SDL_UpdateTexture(uploaded.sizes.back(), nullptr, picture.pixels.data(), picture.width * 4);
        }
        if (uploaded.sizes.empty())
            logOnce("missing or broken picture: " + texture.file);
    } else if (texture.changedToRow > 0) {
        uploadChangedRows(texture, uploaded.sizes.front());
    }
    return decoded;
}

SDL_Texture* SdlRenderer::textureFor(const DrawList::Material& material)
{
    const auto& sizes = static_cast<Uploaded*>(material.texture->rendererData.get())->sizes;
    if (sizes.empty())
        return nullptr;
    SDL_Texture* texture = sizes[static_cast<std::size_t>(material.reduction)];
    SDL_SetTextureBlendMode(texture, blendMode(material.blend));
    return texture;
}

SDL_Texture* SdlRenderer::create(int width, int height)
{
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SdlRenderer::uploadChangedRows(Texture& texture, SDL_Texture* target)
{
    const SDL_Rect rows{0, texture.changedFromRow, toInt(texture.size.width),
                        texture.changedToRow - texture.changedFromRow};
    std::vector<Picture::Pixel> pixels(static_cast<std::size_t>(rows.w) * rows.h);
    const auto first = texture.mask.begin() + std::ptrdiff_t{rows.y} * rows.w;
    std::transform(first, first + std::ssize(pixels), pixels.begin(), [](std::uint8_t coverage) {
        return Picture::Pixel{255, 255, 255, coverage};
    });
    SDL_UpdateTexture(target, &rows, pixels.data(), rows.w * 4);
    texture.changedFromRow = texture.changedToRow = 0;
}

void SdlRenderer::draw(const DrawList& list)
{
    for (int quad = static_cast<int>(m_quadIndices.size() / 6); quad < std::ssize(list.vertices()) / 4; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_quadIndices.push_back(4 * quad + corner);
    }

    // All uploads first. One in mid-frame splits the frame, and a driver may hold on to the textures of
    // the pieces for long after they are destroyed.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.material.texture)
            prepare(*batch.material.texture);
    }
    bool anyDecoded = false;
    for (const DrawList::Batch& batch : list.batches())
        anyDecoded |= batch.material.texture && upload(*batch.material.texture);
    if (anyDecoded)
        giveBackFreedMemory();

    SDL_Rect viewport = wholePixels({0, 0, list.area().width, list.area().height});
    SDL_GetRendererOutputSize(m_renderer, &viewport.x, &viewport.y);
    viewport.x = (viewport.x - viewport.w) / 2;
    viewport.y = (viewport.y - viewport.h) / 2;
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);

    Rect clip{0, 0, list.area().width, list.area().height};
    for (const auto& [material, firstQuad, quads] : list.batches()) {
        if (material.clip != clip) {
            clip = material.clip;
            const SDL_Rect pixels = wholePixels(clip);
            SDL_RenderSetClipRect(m_renderer, &pixels);
        }
        SDL_Texture* texture = material.texture ? textureFor(material) : nullptr;
        if (material.texture && !texture)
            continue;
        SDL_SetRenderDrawBlendMode(m_renderer, blendMode(material.blend));
        SDL_RenderGeometry(m_renderer, texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices()[4 * firstQuad]),
                           static_cast<int>(4 * quads), m_quadIndices.data(), static_cast<int>(6 * quads));
    }
}

void SdlRenderer::present()
{
    SDL_RenderPresent(m_renderer);
}

Picture SdlRenderer::capture(const DrawList& list)
{
    draw(list);
    Picture picture(toInt(list.area().width), toInt(list.area().height));
    if (picture.pixels.empty() ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4))
        return {};
    for (Picture::Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

bool SdlRenderer::savePng(const DrawList& list, const std::string& path)
{
    return capture(list).savePng(path);
}

} // namespace engine
