/*
 * Hands out pictures and particle descriptions by asset path and remembers them in maps, so that
 * asking again gives the same object. A new picture gets its file name and the size from its PNG
 * header, then waits in a list until prepareNewTextures passes it to the renderer. One without a
 * size is remembered too, but never joins that list.
 */
#include "engine/render/Resources.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

/// From the file's header alone; 0 × 0 when it has none.
Size pngSize(const std::filesystem::path& file)
{
    // Enough to reach the end of the height: 8 bytes of signature, 8 of chunk length and type, the
    // width at 16 and the height at 20.
    std::array<char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) || std::memcmp(header.data(), "\x89PNG", 4) != 0)
        return {};
    const auto bigEndian = [&header](std::size_t at) {
        std::uint32_t value = 0;
        // The cast keeps a byte from 0x80 up from being widened as a negative number, which would
        // set all the higher bits.
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(header[i]);
        return static_cast<float>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

} // namespace

Resources::Resources(const std::filesystem::path& folder)
    : m_folder(folder), m_particleShapes(paintParticleShapes()), m_typesetter(folder)
{
}

std::shared_ptr<Texture> Resources::texture(std::string_view path)
{
    if (const auto known = m_textures.find(path); known != m_textures.end())
        return known->second;
    auto texture = std::make_shared<Texture>();
    texture->file = m_folder / path;
    texture->size = pngSize(texture->file);
    if (texture->size == Size{})
        logOnce("missing or broken picture: " + texture->file);
    else
        m_unprepared.push_back(texture);
    return m_textures.emplace(path, std::move(texture)).first->second;
}

const ParticleDescription& Resources::particles(std::string_view path)
{
    if (const auto known = m_particles.find(path); known != m_particles.end())
        return known->second;
    return m_particles.emplace(path, ParticleDescription::load(m_folder / path)).first->second;
}

void Resources::prepareNewTextures(Renderer& renderer)
{
    for (const auto& texture : m_unprepared)
        renderer.prepare(*texture);
    m_unprepared.clear();
}

void Resources::purge()
{
    // The particle descriptions stay, since callers may hold references into their map.
    m_textures.clear();
    m_glyphs.emptyIfLarge();
}

} // namespace engine
