/*
 * Loads the game's asset files through the engine and holds them against what the code expects of
 * them. The tests list the pictures, particle effects and sounds by walking the asset folder, and
 * a fixed count for each kind keeps a loop from passing over an empty list. Sheets are compared
 * with a table of sizes, effects are stepped on an empty layer, and sounds are compared with
 * records written when they were made.
 */
#include "Classes/shell/Common.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/support/Headless.h"

#include <SDL.h>
#include <fstream>
#include <gmock/gmock.h>

using namespace engine;

namespace fs = std::filesystem;

namespace {

/// The pictures that the screens cut into frames or crop by fixed numbers.
constexpr struct {
    // Relative to the asset folder, the form in which a Sprite is asked for it.
    const char* path;
    int width;
    int height;
} SHEETS[] = {
    {"bg_game.png", 1080, 1920},
    {"title/bg_intro.png", 1080, 1920},
    {"title/btn_join.png", 2160, 288},
    {"title/splash_logo_ani.png", 1092, 87},
    {"popup/popup_btn_ok.png", 674, 152},
    {"popup/popup_btn_no.png", 674, 152},
    {"menu/icon_buff01.png", 125, 125},
    {"menu/icon_buff02.png", 125, 125},
    {"menu/btn_battle_normal.png", 1034, 361},
    {"menu/btn_battle_hard.png", 1034, 361},
    {"menu/btn_0.png", 364, 182},
    {"menu/btn_1.png", 364, 182},
    {"menu/btn_2.png", 364, 182},
    {"menu/btn_3.png", 364, 182},
    {"menu/btn_4.png", 364, 182},
    {"menu/sub_btn_0.png", 250, 125},
    {"menu/sub_btn_1.png", 250, 125},
    {"menu/sub_btn_2.png", 250, 125},
    {"menu/sub_btn_3.png", 250, 125},
    {"menu/insignia.png", 640, 64},
    {"menu/energy_bar.png", 468, 48},
    {"menu/btn_back.png", 262, 131},
    {"menu/btn_help.png", 262, 131},
    {"menu/onoff_btn.png", 614, 111},
    {"menu/btn_option.png", 886, 194},
    {"menu/btn_upgrade.png", 1046, 194},
    {"menu/upselect_btn.png", 140, 70},
    {"menu/btn_nickname.png", 424, 124},
    {"menu/info_rank.png", 216, 108},
    {"menu/rank.png", 162, 81},
    {"menu/btn_refresh.png", 144, 72},
    {"menu/btn_info_close.png", 686, 158},
    {"menu/btn_info_levelup.png", 906, 158},
    {"menu/boss_hp.png", 668, 48},
    {"menu/bossreflash_btn.png", 1046, 194},
    {"menu/dic_creature_box.png", 909, 332},
    {"menu/btn_dic.png", 474, 68},
    {"menu/item_box.png", 308, 154},
    {"menu/item_tap_1.png", 960, 115},
    {"menu/item_tap_2.png", 960, 115},
    {"menu/item_view_box.png", 400, 200},
    {"menu/btn_item_buy.png", 572, 124},
    {"menu/btn_shop_buy.png", 290, 128},
    {"result/resultokbtn.png", 986, 200},
    {"result/shartbtn.png", 786, 200},
    {"result/result_boss_hp.png", 538, 48},
    {"atkmode/el_btn.png", 856, 2568},
    {"atkmode/attack_icon_1.png", 1020, 170},
    {"atkmode/attack_icon.png", 680, 170},
    {"atkmode/btn_pause.png", 192, 96},
    {"atkmode/time_bar.png", 414, 48},
    {"atkmode/combo_bar.png", 251, 26},
    {"atkmode/baseui_in.png", 664, 166},
    {"atkmode/baseui_on.png", 464, 116},
};

class AssetsTest : public testing::Test, public Headless {
protected:
    // The order of a folder walk is unspecified, so callers may count the paths or visit each one,
    // but not rely on their order.
    static Lines pathsOf(const char* extension)
    {
        Lines paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(VARNOLE_ASSET_FOLDER)) {
            if (entry.path().extension() == extension)
                paths.push_back(entry.path().lexically_relative(VARNOLE_ASSET_FOLDER));
        }
        return paths;
    }

    // Launched anew for each test, with the layer that the effects are hung on.
    Layer* root = launchEmpty();
};

TEST_F(AssetsTest, EveryPictureDecodesAndEverySheetHasItsSize)
{
    const Lines paths = pathsOf(".png");
    // Adding or removing a picture means changing this number.
    EXPECT_EQ(paths.size(), 211u);
    for (const std::string& path : paths) {
        const Picture picture = Picture::load(platform.assetFolder / path);
        // The member pointer serves as the predicate: one pixel with an alpha above zero is
        // enough, and a picture that decodes to nothing visible fails.
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, &Picture::Pixel::a)) << path;
    }
    for (const auto& [path, width, height] : SHEETS)
        EXPECT_EQ(make<Sprite>(path)->size(), (Size{static_cast<float>(width), static_cast<float>(height)})) << path;
}

TEST_F(AssetsTest, OneShotsEndWithinASecondAndTheOtherParticlesNever)
{
    const std::set<std::string> oneShots = {"particle/atk2_bomb.plist", "particle/btneff_3.plist",
                                            "particle/dmgeff_1.plist", "particle/upgrading_2.plist"};
    const Lines paths = pathsOf(".plist");
    EXPECT_EQ(paths.size(), 16u);
    for (const std::string& path : paths) {
        auto* effect = root->add(make<ParticleEffect>(path));
        // A finished effect leaves its parent, which is how the test can tell that it has ended.
        // After 15 steps it must have living particles; after 45 more, 60 in all, the layer must
        // be empty for the one-shots and for no other. The pointer must not be used after the
        // second step, as the effect may be gone.
        effect->removeWhenFinished();
        step(15);
        EXPECT_GT(effect->particleCount(), 0u) << path;
        step(45);
        EXPECT_EQ(root->children().empty(), oneShots.contains(path)) << path;
        // An endless effect is still on the layer and would spoil the check of the next one.
        root->removeChildren();
    }
    EXPECT_LE(resources().particles("particle/atk2_attack.plist").mostAlive(), 60u);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(AssetsTest, EveryFontOpens)
{
    for (const char* font : g_fontName)
        EXPECT_GT(make<TextLabel>("Varnole", TextStyle{font, 40})->width(), 100) << font;
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(AssetsTest, EverySoundDecodesAsWrittenUnclippedAndEffectsStartAtOnce)
{
    // Counts both channels, as the samples lie interleaved: 2 * 44100 = 88200.
    constexpr std::ptrdiff_t SAMPLES_PER_SECOND = std::ptrdiff_t{2} * 44100;
    // The record marks a sound's start at a tenth of its peak, above what the encoder smears ahead of
    // an attack; a decoder that misses the delay in the header is more than a thousand samples out.
    constexpr std::ptrdiff_t ONSET_TOLERANCE = 16;
    // Has to come before the device is opened. The dummy driver needs no sound hardware, and the
    // override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const SdlAudio device(platform.assetFolder);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Loading converts a sound to the format of the device, so the arithmetic below holds only for
    // 16-bit stereo at 44100.
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(std::tuple(rate, format, channels), std::tuple(44100, AUDIO_S16SYS, 2));
    const Lines paths = pathsOf(".mp3");
    EXPECT_EQ(paths.size(), 25u);
    for (const std::string& path : paths) {
        const std::shared_ptr<Mix_Chunk> sound(Mix_LoadWAV((platform.assetFolder / path).c_str()), Mix_FreeChunk);
        ASSERT_TRUE(sound) << path;
        // The length is in bytes, two to a sample.
        const std::span samples(reinterpret_cast<const std::int16_t*>(sound->abuf), sound->alen / 2);
        // Gives an index into the interleaved samples, or their number if none is louder. Taking
        // the sample as an int keeps the absolute value of -32768 from overflowing.
        const auto firstAbove = [&samples](int level) {
            return std::ranges::find_if(samples, [level](int sample) { return std::abs(sample) > level; }) -
                   samples.begin();
        };
        // What the synthesiser wrote: the samples of a channel, the first above a level, the level.
        std::ifstream record(fs::path(VARNOLE_SOUND_RECORDS) / fs::path(path).replace_extension(".txt").filename());
        std::ptrdiff_t written = 0, onset = 0;
        int level = 0;
        ASSERT_TRUE(record >> written >> onset >> level) << path;
        EXPECT_EQ(std::ssize(samples), 2 * written) << path;
        // Halving turns the interleaved index into one within a channel: 2001 becomes 1000.
        EXPECT_NEAR(firstAbove(level) / 2, onset, ONSET_TOLERANCE) << path;
        // The search must run to the end, so no sample may be louder than 32000 of the possible
        // 32767.
        EXPECT_EQ(firstAbove(32000), std::ssize(samples)) << path;
        // Background music must last 30 seconds, or 2646000 samples. Any other sound must rise
        // above 100 within a hundredth of a second, or 882 samples.
        if (path.starts_with("sound/bg_")) {
            EXPECT_GE(std::ssize(samples), 30 * SAMPLES_PER_SECOND) << path;
            // The game streams its loops, which takes another way through the decoder.
            const std::shared_ptr<Mix_Music> music(Mix_LoadMUS((platform.assetFolder / path).c_str()), Mix_FreeMusic);
            ASSERT_TRUE(music) << path;
            // The duration is in seconds and may be off by one sample.
            EXPECT_NEAR(Mix_MusicDuration(music.get()), static_cast<double>(written) / rate, 1.0 / rate) << path;
        } else
            EXPECT_LT(firstAbove(100), SAMPLES_PER_SECOND / 100) << path;
    }
}

} // namespace
