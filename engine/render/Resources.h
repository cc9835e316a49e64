#pragma once

#include "engine/render/GlyphAtlas.h"
#include "engine/render/ParticleDescription.h"
#include "engine/render/Typesetter.h"

#include <filesystem>
#include <map>

namespace engine {

class Renderer;

/// Pictures, particle descriptions and fonts by asset path. One that is missing or broken is logged
/// once and stands in as something that shows nothing.
class Resources {
public:
    explicit Resources(const std::filesystem::path& folder);

    std::shared_ptr<Texture> texture(std::string_view path);
    const ParticleDescription& particles(std::string_view path);
    Texture& particleShapes() { return m_particleShapes; }
    Typesetter& typesetter() { return m_typesetter; }
    GlyphAtlas& glyphs() { return m_glyphs; }

    /// Hands over the pictures that have been asked for since the last time.
    void prepareNewTextures(Renderer& renderer);
    /// Lets go of all pictures. Each stays for as long as a sprite shows it.
    void purge();

private:
    std::filesystem::path m_folder;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
    std::vector<std::shared_ptr<Texture>> m_unprepared;
    std::map<std::string, ParticleDescription, std::less<>> m_particles;
    Texture m_particleShapes;
    Typesetter m_typesetter;
    GlyphAtlas m_glyphs;
};

} // namespace engine
