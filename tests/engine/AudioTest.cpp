#include "engine/sdl/SdlAudio.h"
#include "tests/support/Recorders.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioTest : public testing::Test, public RecordingPlatform {
protected:
    static void useDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
};

TEST_F(AudioTest, TheOldestEffectGivesWayAndEverythingPauses)
{
    useDriver("dummy");
    SdlAudio player(VARNOLE_ASSET_FOLDER);
    player.setMusicVolume(0.5f);
    player.loopMusic("sound/bg_battle.mp3");
    player.preloadEffect("sound/battle_end.mp3");
    for (int i = 0; i < SdlAudio::EFFECT_CHANNELS; ++i)
        player.playEffect("sound/part_enchant_start.mp3");
    const Mix_Chunk* old = Mix_GetChunk(0);
    player.playEffect("sound/battle_end.mp3");
    player.playEffect("sound/battle_end.mp3");
    EXPECT_NE(Mix_GetChunk(0), old);
    EXPECT_NE(Mix_GetChunk(1), old);
    EXPECT_EQ(Mix_GetChunk(2), old);

    player.pause();
    EXPECT_EQ(Mix_Paused(-1), SdlAudio::EFFECT_CHANNELS);
    EXPECT_TRUE(Mix_PausedMusic());
    player.resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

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

} // namespace
