/*
 * Draws a DrawList through SDL and manages the textures it needs. Pictures are decoded in the
 * background from prepare() on and uploaded on the drawing side by uploadFor(), which draw() calls
 * before it issues any geometry. Each Texture holds its Uploaded record in rendererData, while
 * m_decoding tracks the records still waiting for upload. Decoded pixels are released soon after
 * upload, and freed memory is handed back to the system at chosen moments.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <stdexcept>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

// draw() passes the vertices to SDL by a cast, so the two layouts must agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, texel) == offsetof(SDL_Vertex, tex_coord));

constexpr float HEAVY_LOAD = 6e6; // pixels
constexpr int STRIP = 64;         // rows uploaded at once, so that no picture is ever copied whole

/// The picture and perhaps its half; none when the file is broken.
using Decoded = std::vector<Picture>;

Decoded decode(const std::string& file, bool withHalf)
{
    Decoded sizes;
    // Halving reads single pixels, so a picture that needs a half must be loaded as RGBA even if
    // it has no alpha.
    if (Picture picture = Picture::load(file, !withHalf); picture.width > 0) {
        sizes.push_back(std::move(picture));
        if (withHalf)
            sizes.push_back(sizes.back().halved());
    }
    for (Picture& picture : sizes) {
        // Done after halving and for each size by itself. The check also keeps pictures without a
        // pixel span out of spreadEdgeColors.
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

SDL_Texture* createTexture(SDL_Renderer* renderer, Uint32 format, int width, int height)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* textureOf(SDL_Renderer* renderer, const SDL_Surface& surface)
{
    SDL_Texture* texture = createTexture(renderer, surface.format->format, surface.w, surface.h);
    for (int top = 0; top < surface.h; top += STRIP) {
        // A surface of 150 rows goes up in strips of 64, 64 and 22.
        const SDL_Rect strip{0, top, surface.w, std::min(STRIP, surface.h - top)};
        SDL_UpdateTexture(texture, &strip, static_cast<char*>(surface.pixels) + std::ptrdiff_t{top} * surface.pitch,
                          surface.pitch);
    }
    return texture;
}

SDL_Rect wholePixels(const Rect& rect)
{
    const int left = toInt(std::round(rect.x));
    const int top = toInt(std::round(rect.y));
    // Rounds the edges, not the size, so that neighbours meet without a gap: x 10.4 and width 10.4
    // give 10 to 21, and a rectangle starting at 20.8 also begins at 21.
    return {left, top, toInt(std::round(rect.x + rect.width)) - left, toInt(std::round(rect.y + rect.height)) - top};
}

SDL_BlendMode blendMode(Blend blend)
{
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

struct SdlRenderer::Uploaded {
    std::string file;
    /// A scene's pictures are decoded side by side while it is being faded to.
    std::future<Decoded> decoding;
    std::vector<SDL_Texture*> sizes;

    ~Uploaded() { std::ranges::for_each(sizes, SDL_DestroyTexture); }

    static Uploaded& of(const Texture& texture) { return *static_cast<Uploaded*>(texture.rendererData.get()); }

    bool isDecoded() const
    {
        // A deferred task counts as decoded too: it would never become ready by itself, and get()
        // in finish runs it on the spot.
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    }

    /// Waits for the picture and uploads it. False when that has been done already.
    bool finish(SDL_Renderer* renderer)
    {
        if (!decoding.valid())
            return false;
        // get() leaves the future invalid, which marks the work as done, for a broken file as
        // well, so it is not tried again. The pictures are freed when the loop ends.
        for (const Picture& picture : decoding.get())
            sizes.push_back(textureOf(renderer, picture.surface()));
        if (sizes.empty())
            logOnce("missing or broken picture: " + file);
        return true;
    }
};

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForDisplay)
{
    // Has to come before the first decoding thread allocates memory.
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
    // The smaller ratio keeps the whole screen in sight: a 1080 × 1920 screen in a 1920 × 1080
    // output has scale 0.5625 and becomes 608 × 1080.
    const float scale = std::min(static_cast<float>(width) / screen.width, static_cast<float>(height) / screen.height);
    return {std::round(screen.width * scale), std::round(screen.height * scale)};
}

void SdlRenderer::prepare(Texture& texture)
{
    // Makes repeated calls harmless, so a texture can be prepared ahead of the frame that draws
    // it.
    if (texture.rendererData)
        return;
    const auto uploaded = std::make_shared<Uploaded>();
    // Without a file the texture starts out blank and gets its content from the mask in
    // uploadChangedRows.
    if (texture.file.empty()) {
        uploaded->sizes.push_back(
            createTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, toInt(texture.size.width), toInt(texture.size.height)));
    } else {
        uploaded->file = texture.file;
        // The task gets its own copy of the path, so it does not depend on the Texture while it
        // runs.
        uploaded->decoding = std::async(decode, texture.file, texture.hasHalf());
        m_decoding.push_back(uploaded);
    }
    texture.rendererData = uploaded;

    // What small pictures have left behind is in pieces that a heavy load cannot use.
    const float before = std::exchange(m_newPixels, m_newPixels + texture.size.width * texture.size.height);
    // True only for the picture that carries the sum over the limit: going from 5 to 7 million
    // pixels trims, going on to 8 million does not.
    if (before < HEAVY_LOAD && m_newPixels >= HEAVY_LOAD)
        giveBackFreedMemory();
}

void SdlRenderer::uploadFor(const DrawList& list)
{
    // Starts all decodings before the loop below waits for any, so that they overlap.
    for (const DrawList::Batch& batch : list.batches()) {
        if (Texture* texture = batch.material.texture) {
            prepare(*texture);
            uploadChangedRows(*texture);
        }
    }
    m_newPixels = 0;

    bool uploaded = false;
    // The |= does not short-circuit, so finish runs for each textured batch even after one has
    // uploaded something.
    for (const DrawList::Batch& batch : list.batches())
        uploaded |= batch.material.texture && Uploaded::of(*batch.material.texture).finish(m_renderer);

    // A frame that needs nothing new takes one that is not shown yet, or the first press of a fever would
    // wait for its flash.
    std::erase_if(m_decoding, [&](const std::weak_ptr<Uploaded>& entry) {
        const std::shared_ptr<Uploaded> waiting = entry.lock();
        // Sets uploaded, so at most one waiting picture goes up in a frame and the cost is spread
        // out.
        if (waiting && !uploaded && waiting->isDecoded())
            uploaded = waiting->finish(m_renderer);
        // Drops entries whose texture is gone or whose picture has been uploaded.
        return !waiting || !waiting->decoding.valid();
    });
    if (uploaded)
        giveBackFreedMemory();
}

SDL_Texture* SdlRenderer::textureFor(const DrawList::Material& material)
{
    const auto& sizes = Uploaded::of(*material.texture).sizes;
    if (sizes.empty())
        return nullptr;
    // With a single size, back and front are the same texture, so a halved material still draws.
    SDL_Texture* texture = material.halved ? sizes.back() : sizes.front();
    // Set on each use, because batches with different blends may share a texture.
    SDL_SetTextureBlendMode(texture, blendMode(material.blend));
    return texture;
}

void SdlRenderer::uploadChangedRows(Texture& texture)
{
    const int width = toInt(texture.size.width);
    for (int top = texture.changedFromRow; top < texture.changedToRow; top += STRIP) {
        const SDL_Rect strip{0, top, width, std::min(STRIP, texture.changedToRow - top)};
        std::vector<Picture::Pixel> pixels(static_cast<std::size_t>(width) * strip.h);
        const auto first = texture.mask.begin() + std::ptrdiff_t{top} * width;
        std::transform(first, first + std::ssize(pixels), pixels.begin(), [](std::uint8_t coverage) {
            // White with the coverage as alpha, so that the vertex colour alone decides the tint.
            return Picture::Pixel{255, 255, 255, coverage};
        });
        SDL_UpdateTexture(Uploaded::of(texture).sizes.front(), &strip, pixels.data(), width * 4);
    }
    // An empty range, so the next frame uploads nothing unless the mask changes again.
    texture.changedFromRow = texture.changedToRow = 0;
}

void SdlRenderer::draw(const DrawList& list)
{
    // The index list only grows and is kept between frames. Quad 0 has corners 0, 1, 2, 0, 2, 3
    // and quad 1 has 4, 5, 6, 4, 6, 7.
    for (int quad = static_cast<int>(m_quadIndices.size() / 6); quad < std::ssize(list.vertices()) / 4; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_quadIndices.push_back(4 * quad + corner);
    }

    // All uploads first. One in mid-frame splits the frame, and a driver may hold on to the textures of
    // the pieces for long after they are destroyed.
    uploadFor(list);

    SDL_Rect viewport = wholePixels({0, 0, list.area().width, list.area().height});
    // x and y briefly hold the output size, from which the next lines work out the margins: an
    // output 1920 wide and a picture 608 wide give x = 656.
    SDL_GetRendererOutputSize(m_renderer, &viewport.x, &viewport.y);
    viewport.x = (viewport.x - viewport.w) / 2;
    viewport.y = (viewport.y - viewport.h) / 2;
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // Clearing ignores the viewport, so the margins around the picture turn black as well.
    SDL_RenderClear(m_renderer);

    // Matches the clip rectangle switched off above; from here on SDL is told only of changes.
    Rect clip{0, 0, list.area().width, list.area().height};
    for (const auto& [material, firstQuad, quads] : list.batches()) {
        if (material.clip != clip) {
            clip = material.clip;
            const SDL_Rect pixels = wholePixels(clip);
            SDL_RenderSetClipRect(m_renderer, &pixels);
        }
        SDL_Texture* texture = material.texture ? textureFor(material) : nullptr;
        // Without a texture SDL would fill the quads with plain colour, so a broken picture's
        // batch is left out.
        if (material.texture && !texture)
            continue;
        SDL_SetRenderDrawBlendMode(m_renderer, blendMode(material.blend));
        // The vertex pointer moves to the batch's first quad, which lets each batch use the
        // indices from 0.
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
    // Read back before any present, after which the contents of the back buffer are undefined.
    draw(list);
    Picture picture(toInt(list.area().width), toInt(list.area().height));
    if (picture.pixels.empty() ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4))
        return {};
    // Whatever alpha the blending left in the target, the captured picture is opaque.
    for (Picture::Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

bool SdlRenderer::savePng(const DrawList& list, const std::string& path)
{
    // A failed capture is a picture without a surface, for which savePng returns false.
    return capture(list).savePng(path);
}

} // namespace engine
