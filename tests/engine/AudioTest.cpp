#include "engine/sdl/SdlAudio.h"
#include "tests/support/Headless.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

constexpr const char* PUNCH = "sound/battle_touch_0_0.mp3";
constexpr const char* SWORD = "sound/battle_touch_5_0.mp3";
// Both lanes of a pair pressed in one frame: a hit, and the hazard that every set plays.
constexpr const char* PIANO = "sound/battle_touch_1_0.mp3";
constexpr const char* HAZARD = "sound/battle_touch_0_6.mp3";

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

/// SDL's disk driver: the mixed output goes to a file as 16-bit stereo, as fast as it is mixed.
class DiskOutput : public AudioTest {
protected:
    DiskOutput()
    {
        useDriver("disk");
        SDL_setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    }

    /// The largest magnitude written so far; the player must have closed the device.
    int peak() const
    {
        std::ifstream in(m_file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        int largest = 0;
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, bytes.data() + at, 2);
            largest = std::max(largest, std::abs(int{sample}));
        }
        return largest;
    }

private:
    TempFolder m_folder;
    std::filesystem::path m_file = m_folder.path / "mixed.raw";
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

struct Burst {
    const char* name;
    Lines sounds; ///< pressed in one frame
};

void PrintTo(const Burst& burst, std::ostream* out)
{
    *out << burst.name;
}

class FullScale : public DiskOutput, public testing::WithParamInterface<Burst> {};

TEST_P(FullScale, IsNotReachedByPressesInOneFrameOverTheBattleMusic)
{
    const Burst& burst = GetParam();
    {
        SdlAudio player(VARNOLE_ASSET_FOLDER);
        player.setMusicVolume(0.6f); // as the game sets it
        player.loopMusic("sound/bg_battle.mp3");
        for (const std::string& sound : burst.sounds)
            player.preloadEffect(sound);
        // Every two bars through the 51.2 s loop, since what the hits add to depends on where the music is.
        for (double second = 0.2; second < 51.2; second += 3.2) {
            {
                const HeldMixer held;
                Mix_SetMusicPosition(second);
                player.beginFrame();
                for (const std::string& sound : burst.sounds)
                    player.playEffect(sound);
            }
            for (int wait = 0; Mix_Playing(-1) > 0; ++wait) {
                ASSERT_LT(wait, 10000) << "the mixer stalled";
                SDL_Delay(1);
            }
        }
    }
    const int loudest = peak();
    EXPECT_LT(loudest, 32767) << burst.name << " peaks at " << 20 * std::log10(loudest / 32768.0) << " dBFS";
    EXPECT_GT(loudest, 3000) << "nothing was mixed";
}

INSTANTIATE_TEST_SUITE_P(Hits, FullScale,
                         testing::Values(Burst{"FourPunches", Lines(4, PUNCH)}, Burst{"FourSwords", Lines(4, SWORD)},
                                         Burst{"AHitAndTheHazard", {PIANO, HAZARD}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
