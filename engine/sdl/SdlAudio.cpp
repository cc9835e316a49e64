#include "engine/sdl/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 512; // 12 ms
// Music and effects alike, so that their balance stays as the sounds were made; the rest is headroom for what
// the channels add up to.
constexpr float MASTER_GAIN = 0.8f;
// A repeat is heard as a step, about the smallest change in loudness that one notices; from the third press on
// the channel is at full volume.
constexpr float REPEAT_DB = 1;

/// The channel volume of an effect pressed `presses` times in one frame.
int effectVolume(int presses)
{
    const float gain = MASTER_GAIN * std::pow(10.0f, static_cast<float>(presses - 1) * REPEAT_DB / 20);
    return std::min(toInt(std::round(gain * MIX_MAX_VOLUME)), MIX_MAX_VOLUME);
}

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
    // Copies started in one frame start in one mixer buffer and add up sample for sample, so that a few of them
    // reach full scale and crackle.
    auto start = std::ranges::find(m_frameStarts, chunk, &FrameStart::chunk);
    if (start != m_frameStarts.end() && Mix_Playing(start->channel) && Mix_GetChunk(start->channel) == chunk) {
        Mix_Volume(start->channel, effectVolume(++start->presses));
        return;
    }
    for (int channel = 0; channel < EFFECT_CHANNELS; ++channel) {
        if (!Mix_Playing(channel))
            m_startedAs[static_cast<std::size_t>(channel)] = 0;
    }
    auto* oldest = std::ranges::min_element(m_startedAs);
    *oldest = ++m_started;
    const int channel = static_cast<int>(oldest - m_startedAs.data());
    Mix_Volume(channel, effectVolume(1));
    Mix_PlayChannel(channel, chunk, 0);
    if (start == m_frameStarts.end())
        m_frameStarts.push_back({chunk, channel, 1});
    else
        *start = {chunk, channel, 1};
}

void SdlAudio::beginFrame()
{
    m_frameStarts.clear();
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
        Mix_VolumeMusic(toInt(std::round(volume * MASTER_GAIN * MIX_MAX_VOLUME)));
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
