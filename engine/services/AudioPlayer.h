#pragma once

#include <string>

namespace engine {

/// One looping track and many short effects, named by asset path. This class is the silent player.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void preloadEffect(const std::string& /*path*/) {}
    virtual void playEffect(const std::string& /*path*/) {}
    /// A new frame of the game begins: effects played from now on were pressed apart from the earlier ones.
    virtual void beginFrame() {}
    /// Replaces the track that plays.
    virtual void loopMusic(const std::string& /*path*/) {}
    virtual void stopMusic() {}
    /// From 0 to 1; it holds for later tracks too.
    virtual void setMusicVolume(float /*volume*/) {}
    /// Music and effects alike.
    virtual void pause() {}
    virtual void resume() {}
};

} // namespace engine
