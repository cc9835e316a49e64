#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Draws into a window, centred between black bars. It must outlive the textures it has drawn.
class SdlRenderer : public Renderer {
public:
    /// Throws std::runtime_error when SDL cannot draw into the window.
    SdlRenderer(SDL_Window* window, bool waitForDisplay);
    SdlRenderer(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    Size pictureSize(Size screen) const override;
    void prepare(Texture& texture) override;
    void draw(const DrawList& list) override;
    void present() override;
    bool savePng(const DrawList& list, const std::string& path) override;

    /// Draws the list and reads it back; empty on failure.
    Picture capture(const DrawList& list);

    SDL_Renderer* handle() const { return m_renderer; }
    /// What a batch that has been drawn draws from, with its blend mode set; null when its picture is broken.
    static SDL_Texture* textureFor(const DrawList::Material& material);

private:
    struct Uploaded;

    void uploadFor(const DrawList& list);
    static void uploadChangedRows(Texture& texture);

    SDL_Renderer* m_renderer;
    std::vector<int> m_quadIndices;
    std::vector<std::weak_ptr<Uploaded>> m_decoding;
    float m_newPixels = 0; ///< prepared since the last frame
};

} // namespace engine
