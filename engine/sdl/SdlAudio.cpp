#include "engine/sdl/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 512; // 12 ms

void logMissing(const std::filesystem::path& file)
{
    logOnce("missing or broken sound: " + file.string());
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path assetFolder) : m_folder(std::move(assetFolder))
{
    m_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (m_open)
        Mix_AllocateChannels(EFFECT_CHANNELS);
    else
        logLine("no sound: %s", SDL_GetError());
}

SdlAudio::~SdlAudio()
{
    if (m_open) {
        Mix_HaltChannel(-1);
        SdlAudio::stopMusic();
        for (const auto& [path, chunk] : m_effects)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::effect(const std::string& path)
{
    const auto [entry, isNew] = m_effects.try_emplace(path);
    if (isNew && m_open) {
        entry->second = Mix_LoadWAV((m_folder / path).c_str());
        if (!entry->second)
            logMissing(m_folder / path);
    }
    return entry->second;
}

void SdlAudio::preloadEffect(const std::string& path)
{
    effect(path);
}

void SdlAudio::playEffect(const std::string& path)
{
    Mix_Chunk* chunk = effect(path);
    if (!chunk)
        return;
    for (int channel = 0; channel < EFFECT_CHANNELS; ++channel) {
        if (!Mix_Playing(channel))
            m_startedAs[static_cast<std::size_t>(channel)] = 0;
    }
    auto* oldest = std::ranges::min_element(m_startedAs);
    *oldest = ++m_started;
    Mix_PlayChannel(static_cast<int>(oldest - m_startedAs.data()), chunk, 0);
}

void SdlAudio::loopMusic(const std::string& path)
{
    if (!m_open)
        return;
    stopMusic();
    m_music = Mix_LoadMUS((m_folder / path).c_str());
    if (m_music)
        Mix_PlayMusic(m_music, -1);
    else
        logMissing(m_folder / path);
}

void SdlAudio::stopMusic()
{
    if (m_music)
        Mix_FreeMusic(std::exchange(m_music, nullptr));
}

void SdlAudio::setMusicVolume(float volume)
{
    if (m_open)
        Mix_VolumeMusic(toInt(std::round(volume * MIX_MAX_VOLUME)));
}

void SdlAudio::pause()
{
    if (m_open) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    }
}

void SdlAudio::resume()
{
    if (m_open) {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

} // namespace engine
