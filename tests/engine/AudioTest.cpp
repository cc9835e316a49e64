#include "engine/sdl/SdlAudio.h"
#include "tests/support/Headless.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* PUNCH = "sound/battle_touch_0_0.mp3";
constexpr const char* SWORD = "sound/battle_touch_5_0.mp3";

class AudioTest : public testing::Test, public RecordingPlatform {
protected:
    static void useDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
};

/// While it lives the mixer stands between two buffers, so that effects started meanwhile start in the same
/// buffer, as a frame's presses do on a device that mixes in real time.
class HeldMixer {
public:
    HeldMixer()
    {
        // SDL numbers open devices from 1 up; the mixer opens one.
        for (SDL_AudioDeviceID id = 1; id < 16 && !m_device; ++id) {
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
                m_device = id;
        }
        EXPECT_NE(m_device, 0u) << "no open device";
        SDL_LockAudioDevice(m_device);
    }
    HeldMixer(const HeldMixer&) = delete;
    ~HeldMixer() { SDL_UnlockAudioDevice(m_device); }

private:
    SDL_AudioDeviceID m_device = 0;
};

TEST_F(AudioTest, TheOldestEffectGivesWayAndEverythingPauses)
{
    useDriver("dummy");
    SdlAudio player(VARNOLE_ASSET_FOLDER);
    player.setMusicVolume(0.5f);
    player.loopMusic("sound/bg_battle.mp3");
    player.preloadEffect("sound/battle_end.mp3");
    for (int i = 0; i < SdlAudio::EFFECT_CHANNELS; ++i) {
        player.beginFrame();
        player.playEffect("sound/part_enchant_start.mp3");
    }
    const Mix_Chunk* old = Mix_GetChunk(0);
    for (int i = 0; i < 2; ++i) {
        player.beginFrame();
        player.playEffect("sound/battle_end.mp3");
    }
    EXPECT_NE(Mix_GetChunk(0), old);
    EXPECT_NE(Mix_GetChunk(1), old);
    EXPECT_EQ(Mix_GetChunk(2), old);

    player.pause();
    EXPECT_EQ(Mix_Paused(-1), SdlAudio::EFFECT_CHANNELS);
    EXPECT_TRUE(Mix_PausedMusic());
    player.resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 51); // 0.5 of the master gain's 0.8

    for (int i = 0; i < 2; ++i) {
        player.playEffect("sound/nothing.mp3");
        player.loopMusic("sound/nothing.mp3");
    }
    EXPECT_EQ(countContaining(log, "nothing.mp3"), 1);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, WithoutADeviceTheGameIsSilent)
{
    useDriver("no such driver");
    SdlAudio player(VARNOLE_ASSET_FOLDER);
    player.loopMusic("sound/bg_battle.mp3");
    player.playEffect("sound/ui_btn1.mp3");
    player.pause();
    player.resume();
    player.stopMusic();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(countContaining(log, "no sound"), 1);
}

/// Does nothing, so that the runtime only steps.
class Idle : public Application {
    bool launched() override { return true; }
};

struct Presses {
    const char* name;
    std::vector<Lines> frames; ///< the effects pressed in each frame
    std::vector<int> volumes;  ///< of the channels that then play, in channel order
};

void PrintTo(const Presses& presses, std::ostream* out)
{
    *out << presses.name;
}

class OneFrame : public AudioTest, public testing::WithParamInterface<Presses> {};

TEST_P(OneFrame, SharesOneCopyOfAnEffectAndRaisesIt)
{
    useDriver("dummy");
    SdlAudio player(VARNOLE_ASSET_FOLDER);
    Platform sounding{store, player, host, VARNOLE_ASSET_FOLDER, dataFolder.path};
    Idle game;
    RecordingRenderer renderer;
    Runtime runtime(game, sounding, renderer);
    runtime.launch();
    const HeldMixer held; // so that no effect ends before it is counted
    for (const Lines& frame : GetParam().frames) {
        for (const std::string& effect : frame)
            post([&player, effect] { player.playEffect(effect); });
        runtime.step();
    }
    std::vector<int> volumes;
    for (int channel = 0; channel < SdlAudio::EFFECT_CHANNELS; ++channel) {
        if (Mix_Playing(channel))
            volumes.push_back(Mix_Volume(channel, -1));
    }
    EXPECT_EQ(volumes, GetParam().volumes);
}

// One effect plays at the master gain of 0.8, and each repeat in its frame adds 1 dB up to full volume.
INSTANTIATE_TEST_SUITE_P(Effects, OneFrame,
                         testing::Values(Presses{"Once", {{PUNCH}}, {102}}, Presses{"Twice", {{PUNCH, PUNCH}}, {115}},
                                         Presses{"FourTimes", {Lines(4, PUNCH)}, {128}},
                                         Presses{"AgainInTheNextFrame", {{PUNCH, PUNCH}, {PUNCH}}, {115, 102}},
                                         Presses{"TwoEffects", {{PUNCH, SWORD, PUNCH}}, {115, 102}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
