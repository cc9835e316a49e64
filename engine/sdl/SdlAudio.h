#pragma once

#include "engine/services/AudioPlayer.h"

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>

namespace engine {

/// Plays through the system's sound device, and stays silent when there is none.
class SdlAudio : public AudioPlayer {
public:
    static constexpr int EFFECT_CHANNELS = 32;

    explicit SdlAudio(std::filesystem::path assetFolder);
    SdlAudio(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void preloadEffect(const std::string& path) override;
    /// When all channels are busy the oldest effect gives way.
    void playEffect(const std::string& path) override;
    void loopMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void pause() override;
    void resume() override;

private:
    /// Null when the file is missing or broken, or there is no device.
    Mix_Chunk* effect(const std::string& path);

    std::filesystem::path m_folder;
    bool m_open = false;
    std::map<std::string, Mix_Chunk*> m_effects;
    std::array<std::uint64_t, EFFECT_CHANNELS> m_startedAs{}; ///< each channel's place in the order of starts
    std::uint64_t m_started = 0;
    Mix_Music* m_music = nullptr;
};

} // namespace engine
