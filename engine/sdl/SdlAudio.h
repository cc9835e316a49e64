#pragma once

#include "engine/services/AudioPlayer.h"

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace engine {

/// Plays through the system's sound device, and stays silent when there is none.
class SdlAudio : public AudioPlayer {
public:
    static constexpr int EFFECT_CHANNELS = 32;

    explicit SdlAudio(std::filesystem::path assetFolder);
    SdlAudio(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void preloadEffect(const std::string& path) override;
    /// When all channels are busy the oldest effect gives way. The same effect again in one frame starts no
    /// second copy but makes the first a little louder.
    void playEffect(const std::string& path) override;
    void beginFrame() override;
    void loopMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void pause() override;
    void resume() override;

private:
    struct FrameStart {
        Mix_Chunk* chunk;
        int channel;
        int presses;
    };

    /// Null when the file is missing or broken, or there is no device.
    Mix_Chunk* effect(const std::string& path);

    std::filesystem::path m_folder;
    bool m_open = false;
    std::map<std::string, Mix_Chunk*> m_effects;
    std::array<std::uint64_t, EFFECT_CHANNELS> m_startedAs{}; ///< each channel's place in the order of starts
    std::uint64_t m_started = 0;
    std::vector<FrameStart> m_frameStarts; ///< the effects started in this frame
    Mix_Music* m_music = nullptr;
};

} // namespace engine
