/*
 * Checks what happens around the game's scenes: preloading, seeding, pausing, the sound and
 * vibration switches, design sizes, digit grouping and the calls that come in from the host. Those
 * calls don't touch the game at once; they are handed over and take effect in the next step, which
 * is why the entry point tests call first, step, and then look at game data, saved values and
 * labels. Calls made after the game has quit are dropped.
 */
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/EntryPoints.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <thread>

using testing::IsEmpty;

namespace {

class LaunchTest : public testing::Test, protected Game {};
using EntryPointTest = LaunchTest;

TEST_F(LaunchTest, EveryEffectIsPreloadedOnceFromAFileThatExists)
{
    // The set and the list must both have 23 entries: a path loaded twice would make the list
    // longer than the set.
    EXPECT_EQ(std::set(audio.preloaded.begin(), audio.preloaded.end()).size(), 23u);
    EXPECT_EQ(audio.preloaded.size(), 23u);
    for (const std::string& path : audio.preloaded)
        EXPECT_TRUE(std::filesystem::exists(platform.assetFolder / path)) << path;
}

TEST_F(LaunchTest, BothGeneratorsAreSeededWithTheTime)
{
    const std::time_t before = std::time(nullptr);
    launch(std::make_unique<AppDelegate>());
    // These have to be the first numbers after seeding, so any draw during the launch would make
    // the comparison below fail.
    const std::pair drawn{::random(), lrand48()};

    std::vector<std::pair<long, long>> possible;
    // The clock may move on to the next second during the launch, so each second from before it
    // until now is tried as the seed, and one of them has to give the same pair.
    for (std::time_t seed = before; seed <= std::time(nullptr); ++seed) {
        srandom(static_cast<unsigned>(seed));
        srand48(seed);
        possible.emplace_back(::random(), lrand48());
    }
    EXPECT_THAT(possible, testing::Contains(drawn));
}

TEST_F(LaunchTest, InTheBackgroundTheGameStandsStillAndSilent)
{
    g_GData->m_fEnergyTime = 10;
    Lines heard;
    toLobby()->observe("notification", [&heard](const std::string& text) { heard.push_back(text); });

    runtime().enterBackground();
    // Sixty frames that would take one second off the energy timer in the foreground, as the
    // second half shows with 10 going down to 9.
    step(60);
    EXPECT_TRUE(audio.paused);
    EXPECT_EQ(heard, Lines{"1"});
    EXPECT_EQ(g_GData->m_fEnergyTime, 10);

    runtime().enterForeground();
    step(60);
    EXPECT_FALSE(audio.paused);
    EXPECT_NEAR(g_GData->m_fEnergyTime, 9, 0.001);
}

TEST_F(LaunchTest, EffectsAndVibrationEachFollowTheirOwnSwitch)
{
    for (const bool sound : {true, false}) {
        forget();
        g_GData->m_bOptFlag[OPT_SOUND] = sound;
        // The two switches are set against each other, so code that read the wrong one would fail
        // in both rounds.
        g_GData->m_bOptFlag[OPT_VIBRATION] = !sound;
        g_Sound->playEff(SOUND_RELIC);
        g_Sound->playVib(0.2f);
        EXPECT_EQ(audio.effects, sound ? Lines{"sound/ui_relic.mp3"} : Lines{});
        EXPECT_EQ(vibrations, sound ? std::vector<float>{} : std::vector{0.2f});
    }
}

TEST(DesignSizeTest, EachSceneFitsATallScreenInItsOwnWay)
{
    // This screen is twice as high as wide. The menu keeps a height of 1,920 and narrows to 960,
    // the battle keeps a width of 1,080 and grows to 2,160, and the title stays at 1,080 by 1,920.
    // The unknown kind 7 is treated like the battle.
    const Game game({1080, 2160});
    const std::pair<int, Size> cases[] = {
        {GLVIEW_MENU, {960, 1920}}, {GLVIEW_BATTLE, {1080, 2160}}, {7, {1080, 2160}}, {GLVIEW_TITLE, {1080, 1920}}};
    for (const auto& [kind, size] : cases) {
        setGlviewType(kind);
        EXPECT_EQ((Size{winWidth(), winHeight()}), size) << kind;
    }
}

TEST(DigitGroupingTest, GroupsFromTheRightAndRefusesAShortBuffer)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {100'000, "100,000"}, {2'000'000'000, "2,000,000,000"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(grouped(number), text);

    // "1,234" has five characters and a terminating zero, so six is the smallest buffer that will
    // do and five must stop the program.
    char text[6];
    util_add_comma_to_num("1234", text, 6);
    EXPECT_STREQ(text, "1,234");
    // This style runs the test program anew for the death test instead of only forking it, which
    // matters when threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(util_add_comma_to_num("1234", text, 5), "buflen >= ");
}

TEST_F(EntryPointTest, CallsFromAHostThreadWaitForTheNextStep)
{
    g_GData->m_nVideoType = VIDEO_BOSS_CHANGE;
    host.answers["collectScore"] = 4711;
    // A value the host doesn't answer with, so the 4711 further down can only come from the call.
    GameSharing::localPlayerScore = -1;
    toLobby();

    std::thread([] {
        cppPushItem(PUSH_ITEM_BOOST, 3, 2);
        cppRewaredVideo();
        // The thread is joined before anything is checked, so what is still unchanged below is
        // waiting for a step and not for the thread.
        callCppCallback();
    }).join();
    // Only the log line is written at once, on the calling side; 0 is the printed value of
    // PUSH_ITEM_BOOST.
    EXPECT_EQ(log, Lines{"qmx - cppPushItem : 0 3.000000 2.000000"});
    EXPECT_EQ(g_pushItemType, PUSH_ITEM_NONE);
    EXPECT_EQ(g_GData->m_nBossChangeWait, 0);
    EXPECT_THAT(host.calls, IsEmpty());

    step();
    EXPECT_EQ(savedFloat(SAVE_MULTIPLE), 3);
    // The third argument is in minutes and the saved time in seconds: 2 * 60 = 120.
    EXPECT_EQ(savedFloat(SAVE_MULTIPLE_TIME), 120);
    EXPECT_EQ(g_GData->m_nBossChangeWait, 30);
    EXPECT_EQ(GameSharing::localPlayerScore, 4711);
}

TEST_F(EntryPointTest, CallsWhileNoGameRunsAreLost)
{
    quit();
    forget();
    cppPushItem(PUSH_ITEM_BOOST, 3, 2);
    cppRewaredVideo();
    callCppCallback();
    // Dropped at once, not kept until the next launch clears it: nothing holds on to what it carried.
    const auto carried = std::make_shared<int>();
    // The closure owns a second reference. If it were stored anywhere, the count would be 2 after
    // the call.
    post([carried] {});
    EXPECT_EQ(carried.use_count(), 1);
    relaunch();
    step();
    EXPECT_EQ(g_GData->m_fMultiple, 1);
    EXPECT_EQ(host.count("collectScore"), 0);
}

TEST_F(EntryPointTest, AVideoGrantsOnlyInTheLobbyAndOnlyWhatCanBeGranted)
{
    const auto watch = [this](int kind) {
        g_GData->m_nVideoType = kind;
        cppRewaredVideo();
        step();
    };
    // The game has not reached the lobby yet, so this grant has no one to take it and is lost.
    watch(VIDEO_BOSS_CHANGE);
    EXPECT_EQ(g_GData->m_nBossChangeWait, 0);

    toLobby();
    watch(VIDEO_SHOP_BONUS); // the shop has never been opened
    watch(5);
    EXPECT_THAT(store.flushes, IsEmpty());
    // A kind that can be granted comes last, to show that the two refused ones have not blocked
    // the way for it.
    watch(VIDEO_BOSS_CHANGE);
    EXPECT_EQ(g_GData->m_nBossChangeWait, 30);
}

TEST_F(EntryPointTest, OfTwoPushItemsInOneFrameOnlyTheSecondCounts)
{
    // Both calls come before the next step, and the later one replaces the earlier: neither the
    // multiples nor the times are added up.
    cppPushItem(PUSH_ITEM_BOOST, 5, 10);
    cppPushItem(PUSH_ITEM_BOOST, 2, 1);
    step(2);
    EXPECT_EQ(g_GData->m_fMultiple, 2);
    EXPECT_EQ(g_GData->m_fMultipleTime, 60);
}

TEST_F(EntryPointTest, UnknownAndUnusablePushItemsChangeNothing)
{
    constexpr float ENDLESS = std::numeric_limits<float>::infinity();
    forget();
    for (const auto& [multiple, minutes] :
         {std::pair{NAN, 1.f}, {2.f, NAN}, {ENDLESS, 1.f}, {2.f, -1.f}, {-2.f, 1.f}}) {
        cppPushItem(PUSH_ITEM_BOOST, multiple, minutes);
        step();
    }
    EXPECT_EQ(countContaining(log, "push item dropped"), 5);

    // An unknown type is taken out of the mailbox like a known one, but nothing is granted or
    // saved.
    cppPushItem(1, 2, 10);
    step();
    EXPECT_EQ(g_pushItemType, PUSH_ITEM_NONE);
    EXPECT_THAT(store.flushes, IsEmpty());
}

TEST_F(EntryPointTest, AHugePushItemStillFitsTheLabels)
{
    const MenuScene* lobby = toLobby();
    // The second round adds to a boost that is already at its limit, so the limit has to hold
    // there too.
    for (int i = 0; i < 2; ++i) {
        cppPushItem(PUSH_ITEM_BOOST, 3e38f, 3e38f);
        step();
    }
    EXPECT_EQ(lobby->m_pIcon1Label->text(), "x2000000000");
    // The time is capped at 2,000,000,000 seconds, which is 33,333,333 minutes and 20 seconds.
    EXPECT_EQ(lobby->m_pIcon1TimeLabel->text(), "33333333:20");
}

} // namespace
