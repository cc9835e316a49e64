/*
 * Checks the saved game held by GDataClass: which keys each change writes, what a load makes of
 * damaged or missing values, and where gems, boosts, gear and records stop. The fixture loads a
 * fresh game on a recording platform, keeps the flushes of that first run and then forgets them,
 * so each test starts from a new game with empty records. Flushes are compared as lists of key
 * names, which fixes both the order of the keys and how they are grouped. Unsaved timer fractions
 * live in globals outside the class and are therefore reset for each test.
 */
#include "Classes/data/GDataClass.h"

#include "Classes/data/GameDBClass.h"
#include "engine/core/Log.h"
#include "engine/services/SqliteStore.h"
#include "tests/support/Recorders.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

using engine::formatted;
using testing::Each;
using testing::IsEmpty;

namespace {

using Flushes = std::vector<Lines>;
using Value = engine::KeyValueStore::Value;

Lines unlocks(int first, int last)
{
    Lines lines;
    for (int id = first; id <= last; ++id)
        lines.push_back(formatted("unlock %d", id));
    return lines;
}

Lines gearKeys(int number)
{
    Lines keys;
    for (int kind = 0; kind < 6; ++kind)
        keys.push_back(formatted("save_%d_%d", number, kind));
    return keys;
}

/// Gives every saved member a valid value that neither a new game nor its neighbours have.
void playForAWhile(GDataClass& data)
{
    data.m_bOptFlag[OPT_SOUND] = data.m_bOptFlag[OPT_PUSH] = false;
    data.m_nLanguage = LANG_TAI;
    data.m_nNut = 2'000'000'000;
    data.m_nEvolution = 11;
    data.m_nLevel = 9999;
    data.m_nBestPower = 801;
    data.m_nBestCombo = 901;
    data.m_nStamina = 3100;
    data.m_bMedal[MEDAL_RING][16] = true;
    data.m_nBossType = 17;
    // 60,000,000 is the full health of boss 17. With a smaller boss the load would cut it down, as
    // it does to 240,000 for boss 0.
    data.m_nBossNowHp = 60'000'000;
    data.m_fMultiple = 2.5f;
    data.m_fMultipleTime = 599.98f;
    data.m_nPartsLevel[1] = 15;
    data.m_nPartsRank[2] = 6;
    data.m_nPartsSubType[5][0] = 6;
    data.m_nPartsSubLevel[4][1] = 4;
    data.m_fPartsSubValue[3][5] = 0.137f;
    data.m_fEnergyTime = 23.5f;
    data.m_fStopTime = 24.5f;
    data.m_nComboStreak = 31;
    data.m_bTutoBattle = true;
    data.m_nTutoStep = TUTO_DONE;
    data.m_nSoundType = TOUCH_SOUND_SWORD;
    data.m_nBestAtkCount = 37;
    data.m_nTotalHit = 39;
    data.m_nTotalTouch = 40;
    std::strcpy(data.m_sNickname, "용사 O'Neil");
    data.m_bDicReward[11] = true;
}

class GDataTest : public testing::Test, protected RecordingPlatform {
protected:
    GDataTest()
    {
        tables.init();
        g_GameDB = &tables;
        g_fMultipleTimeAcc = g_fEnergyTimeAcc = g_fStopTimeAcc = 0;
        host.answers["jni_getLanguage"] = LANG_TUR;
        data.init();
        firstRun = store.flushes;
        forget();
    }

    // The tables die with the fixture, so the global pointer to them must not stay behind.
    ~GDataTest() override { g_GameDB = nullptr; }

    GameDBClass tables;
    GDataClass data;
    Flushes firstRun;
};

TEST_F(GDataTest, FirstRunWritesTheMarkerAndEveryKeyInOneFlush)
{
    Lines keys = {"save_key"};
    const auto add = [&](std::initializer_list<int> numbers, const std::string& indices = "") {
        for (int number : numbers)
            keys.push_back(formatted("save_%d%s", number, indices.c_str()));
    };
    add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11});
    for (int i = 0; i < 34; ++i)
        add({12}, formatted("_%d_%d", i / 17, i % 17));
    add({30, 15, 18, 19});
    // Two numbers in one call alternate, as the store sees them: save_22_0, save_26_0, save_22_1
    // and so on.
    for (int i = 0; i < 6; ++i)
        add({22, 26}, formatted("_%d", i));
    add({23, 24, 25});
    for (int i = 0; i < 36; ++i)
        add({27, 28, 29}, formatted("_%d_%d", i / 6, i % 6));
    add({31, 32, 33, 34, 35, 37, 39, 40, 46});
    for (int i = 0; i < 12; ++i)
        add({47}, formatted("_%d", i));
    ASSERT_EQ(keys.size(), 194u);
    EXPECT_EQ(firstRun, Flushes{keys});

    std::map<std::string, int> nonZero = {{"save_key", 1},   {"save_0", 1},      {"save_1", 1}, {"save_2", 1},
                                          {"save_3", 1},     {"save_4", 1},      {"save_5", 5}, {"save_7", 1},
                                          {"save_11", 1110}, {"save_15", 50000}, {"save_18", 1}};
    for (const std::string& key : gearKeys(22))
        nonZero[key] = 1;
    // Indexing the map adds a missing key with 0, so each key not listed above is expected to be
    // 0.
    for (const std::string& key : keys)
        EXPECT_EQ(store.getFloat(key), nonZero[key]) << key;
    EXPECT_EQ(store.values().at("save_46"), Value(""));
    EXPECT_EQ(store.values().at("save_18"), Value(1.0));
}

TEST_F(GDataTest, EachMemberIsSavedUnderItsOwnKey)
{
    playForAWhile(data);
    data.saveDataAll();
    const std::map<std::string, float> expected = {
        {"save_1", 0},    {"save_2", 1},      {"save_4", 0},        {"save_5", 6},           {"save_6", 2e9f},
        {"save_7", 9999}, {"save_8", 801},    {"save_9", 901},      {"save_11", 3100},       {"save_12_1_16", 1},
        {"save_15", 6e7}, {"save_18", 2.5f},  {"save_19", 599.98f}, {"save_22_1", 15},       {"save_23", 23.5f},
        {"save_25", 11},  {"save_24", 24.5f}, {"save_26_2", 6},     {"save_27_5_0", 6},      {"save_28_4_1", 4},
        {"save_30", 17},  {"save_31", 31},    {"save_32", 1},       {"save_29_3_5", 0.137f}, {"save_33", 0},
        {"save_34", 99},  {"save_35", 5},     {"save_37", 37},      {"save_39", 39},         {"save_40", 40},
        {"save_47_11", 1}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(store.getFloat(key), value) << key;
}

TEST_F(GDataTest, AGameSurvivesARoundTripThroughAStoreFile)
{
    playForAWhile(data);
    data.saveDataAll();
    const auto saved = store.values();

    // Each session opens the file anew and closes it at its end, so the second can only know what
    // reached the disk. The recording platform is put back before the file store goes out of
    // scope, because the platform is held by pointer.
    const auto withStoreFile = [&](auto session) {
        engine::SqliteStore file(dataFolder.path);
        engine::Platform onDisk{file, audio, host, {}, {}};
        engine::setPlatform(&onDisk);
        session();
        engine::setPlatform(&platform);
    };
    withStoreFile([] {
        GDataClass first;
        first.init();
        playForAWhile(first);
        first.saveDataAll();
    });
    GDataClass second;
    withStoreFile([&] { second.init(); });

    // The recording store still holds the save of the fixture's game. Writing the second game over
    // it leaves the keys unchanged only if each member came back from the file as it was.
    second.saveDataAll();
    EXPECT_EQ(store.values(), saved);
    EXPECT_STREQ(second.m_sNickname, "용사 O'Neil");
    EXPECT_EQ(second.m_nNutView, 2'000'000'000u);
    EXPECT_EQ(second.m_nBestPowerView, 801);
    EXPECT_EQ(second.m_nBestComboView, 901);
    EXPECT_EQ(second.m_nStaminaView, 3100);
}

TEST_F(GDataTest, AResetGivesTheFirstRunsSaveAndDropsWhatWasPending)
{
    const auto fresh = store.values();
    playForAWhile(data);
    data.m_bTutoParts = true;
    data.saveDataAll();
    // Loading fills the view members from the played game, so that the zero checked after the
    // reset is a real change.
    data.init();
    data.m_bPopupOpen = data.m_bPopupEnd = data.m_bBossNew = true;
    data.m_nBossChangeWait = data.m_nSubChangeWait = 30;

    data.newGameData();
    data.saveDataAll();
    data.GameReset();
    EXPECT_EQ(store.values(), fresh);
    EXPECT_EQ(data.m_nNutView, 0u);
    EXPECT_FALSE(data.m_bPopupOpen || data.m_bPopupEnd || data.m_bBossNew);
    EXPECT_EQ(data.m_nBossChangeWait + data.m_nSubChangeWait, 0);
}

TEST_F(GDataTest, AChangeWritesOnlyItsOwnKeys)
{
    data.saveData(10);
    data.partsSubNew(2, 3, 6, 4, 9);
    // One gear goes up, yet the levels of all six are written.
    data.partsUp(PARTS_HELM);
    // One more than the 50,000 HP of the new game's boss, and the health stops at 0.
    data.bossDmg(50'001);
    data.bossSave();
    for (int option : {-1, OPT_VIBRATION, 5})
        data.saveOptFlag(option);
    const Flushes expected = {
        {}, {"save_27_2_3", "save_28_2_3", "save_29_2_3"}, gearKeys(22), {"save_30"}, {"save_15"}, {"save_3"}};
    EXPECT_EQ(store.flushes, expected);
    EXPECT_EQ(store.getInt("save_22_1"), 2);
    EXPECT_EQ(store.getInt("save_15"), 0);
    EXPECT_FALSE(store.getBool("save_3"));
}

TEST_F(GDataTest, DamagedNumbersLoadWithinTheirRangesAndTheStoreIsLeftAlone)
{
    struct Case {
        const char* key;
        float fromTooLow;
        float fromTooHigh;
    };
    // Above the 2e9 caps and still below INT_MAX, 2,147,483,647. Counters without a lower cap of
    // their own keep it, the others fall to their maximum.
    constexpr float huge = 2.1e9f;
    // Some limits depend on the rest of the save: 240,000 is the health of boss 0, and 3 is the
    // highest level at stage 0, while 9999 is valid at stage 11.
    const Case cases[] = {{"save_6", 0, 2e9f},  {"save_7", 1, 3},      {"save_8", 0, huge},   {"save_9", 0, huge},
                          {"save_11", 0, huge}, {"save_15", 0, 240e3}, {"save_18", 1, 2e9f},  {"save_19", 0, 2e9f},
                          {"save_22_5", 1, 15}, {"save_23", 0, huge},  {"save_24", 0, huge},  {"save_25", 0, 11},
                          {"save_26_5", 0, 6},  {"save_27_5_5", 0, 6}, {"save_28_5_5", 0, 4}, {"save_29_5_5", 0, huge},
                          {"save_30", 0, 19},   {"save_31", 0, huge},  {"save_34", 0, huge},  {"save_35", 0, 5},
                          {"save_37", 0, huge}, {"save_39", 0, huge},  {"save_40", 0, huge}};
    // Starts from a fresh save, damages one key in the store, loads, and returns what the next
    // save makes of it. The load itself must not write a correction back.
    const auto loaded = [&](const char* key, float damaged) {
        data.newGameData();
        data.saveDataAll();
        store.setFloat(key, damaged);
        const auto before = store.values();
        data.init();
        // NaN is unequal to itself, so with it the two copies differ even when nothing was
        // written.
        EXPECT_TRUE(std::isnan(damaged) || store.values() == before) << key;
        data.saveDataAll();
        return store.getFloat(key);
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loaded(c.key, -7), c.fromTooLow) << c.key;
        EXPECT_EQ(loaded(c.key, huge), c.fromTooHigh) << c.key;
        EXPECT_EQ(loaded(c.key, NAN), c.fromTooLow) << c.key;
    }
    // Infinity counts as no number and gives the lowest value, not the cap that a merely large one
    // gets.
    EXPECT_EQ(loaded("save_24", INFINITY), 0);
    EXPECT_EQ(loaded("save_18", INFINITY), 1);
    EXPECT_EQ(loaded("save_18", 0.5f), 1);
}

TEST_F(GDataTest, ASaveOfNothingButTheMarkerIsPlayable)
{
    engine::KeyValueStore bare;
    bare.setBool("save_key", true);
    engine::Platform barePlatform{bare, audio, host, {}, {}};
    engine::setPlatform(&barePlatform);
    // The marker makes init() load rather than start a new game, so missing keys give 0, as
    // stamina does instead of 1110. Multiple, level and gear levels are raised to their minimum of
    // 1.
    data.init();
    EXPECT_EQ(data.m_fMultiple, 1);
    EXPECT_EQ(data.m_nLevel, 1);
    EXPECT_THAT(data.m_nPartsLevel, Each(1));
    EXPECT_THAT(data.m_bOptFlag, Each(false));
    EXPECT_EQ(data.m_nStamina, 0);
}

TEST_F(GDataTest, ALongNicknameIsCutBetweenCharacters)
{
    // At most 299 bytes are kept and each of the two syllables takes 3 in UTF-8. After 296 letters
    // one fits exactly; after 297 it would end at 300, so the name stops at the letters.
    for (const auto& [letters, keptBytes] : {std::pair{296u, 299u}, {297u, 297u}, {400u, 299u}}) {
        const std::string stored = std::string(letters, 'a') + "용사";
        store.setString("save_46", stored);
        data.init();
        EXPECT_EQ(data.m_sNickname, stored.substr(0, keptBytes));
    }
}

TEST_F(GDataTest, EveryGemThresholdReachedIsReportedOnEveryChange)
{
    int achievement = 60;
    for (unsigned threshold :
         {2'500, 10'000, 50'000, 250'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 2'000'000'000}) {
        // One gem below the threshold and then on it. At 10,000 the first change leaves 9,999 and
        // reports only 60, the second reports 60 and 61; spending reports as well as earning.
        data.m_nNut = threshold;
        forget();
        data.getNut(-1);
        EXPECT_EQ(host.reports(), unlocks(60, achievement - 1));
        forget();
        data.getNut(1);
        EXPECT_EQ(host.reports(), unlocks(60, achievement++));
    }
}

TEST_F(GDataTest, GemsAndLifetimeTotalsStopAtTheirEnds)
{
    data.bossRewardGet(0, 100);
    data.bossRewardGet(1, 100);
    EXPECT_EQ(data.m_nNut, 100u);
    // The count is unsigned: 100 - 101 would wrap to 4,294,967,295 without the stop at 0.
    data.getNut(-101);
    EXPECT_EQ(data.m_nNut, 0u);
    data.getNut(1'999'999'800);
    data.getNut(INT_MAX);
    EXPECT_EQ(store.getInt("save_6"), 2'000'000'000);

    data.saveTouchCount(5, INT_MAX - 1);
    data.saveTouchCount(6, 9);
    EXPECT_EQ(store.getInt("save_39"), 11);
    EXPECT_EQ(store.getInt("save_40"), INT_MAX);
    data.saveTouchCount(INT_MAX, 0);
    EXPECT_EQ(store.getInt("save_39"), INT_MAX);
}

TEST_F(GDataTest, OnlyARecordIsSavedButEveryResultReachesItsBoard)
{
    data.saveFightingPower(900);
    data.saveCombo(40);
    data.saveBestAtkCount(70);
    // Equalling the record reports it again and saves nothing.
    data.saveCombo(40);
    data.saveFightingPower(5);
    EXPECT_EQ(store.flushes, (Flushes{{"save_8"}, {"save_9"}, {"save_37"}}));
    EXPECT_EQ(host.reports(), (Lines{"score 0=900", "score 1=40", "score 4=70", "score 1=40", "score 0=5"}));
    EXPECT_EQ(data.m_nBestPower, 900);
}

TEST_F(GDataTest, TheCreatureReportsItsProgressAndItsMilestoneStages)
{
    const std::map<int, int> achievements = {{2, 69}, {4, 70}, {6, 71}, {8, 72}, {9, 73}, {10, 74}, {11, 75}};
    for (int stage = 1; stage <= 11; ++stage) {
        forget();
        data.powerUp();
        data.evolutionUp();
        // The reported progress runs 2, 21, 22, 41 and so on up to 221. Stages 1, 3, 5 and 7
        // unlock nothing.
        Lines expected = {formatted("score 2=%d", stage * 20 - 18), formatted("score 2=%d", stage * 20 + 1)};
        if (achievements.contains(stage))
            expected.push_back(formatted("unlock %d", achievements.at(stage)));
        EXPECT_EQ(host.reports(), expected);
        EXPECT_EQ(store.flushes, (Flushes{{"save_7"}, {"save_7"}, {"save_25"}}));
    }
}

TEST_F(GDataTest, RankAchievementsFollowTheLowestGear)
{
    // The other five are at the top, so the sword alone decides the lowest rank, while the best
    // rank is already 6.
    for (int kind = 0; kind < PARTS_SWORD; ++kind)
        data.m_nPartsRank[kind] = 6;
    EXPECT_EQ(data.getBestPartsRank(), 6);
    for (const Lines& expected : Flushes{{}, {"unlock 77"}, {}, {"unlock 78"}, {"unlock 79"}, {}}) {
        forget();
        // Each upgrade puts the level back to 1, so it is raised to 15 again before the next.
        data.m_nPartsLevel[PARTS_SWORD] = 15;
        data.partsUpgrade(PARTS_SWORD);
        EXPECT_EQ(host.reports(), expected);
        EXPECT_EQ(store.flushes, (Flushes{gearKeys(22), gearKeys(26)}));
        EXPECT_EQ(store.getInt("save_22_5"), 1);
    }
}

TEST_F(GDataTest, SubOptionsAddUpByTypeAndAFullSetNeedsEverySlotAndRank)
{
    for (int i = 0; i < 36; ++i)
        data.partsSubNew(i / 6, i % 6, 3, 4, 50);
    std::ranges::fill(data.m_nPartsRank, 6);
    EXPECT_TRUE(data.getAllPartsSubType() && data.getAllPartsSubRank());

    // One gear below rank 6 breaks both sets although no option changed.
    data.m_nPartsRank[5] = 5;
    EXPECT_FALSE(data.getAllPartsSubType() || data.getAllPartsSubRank());

    data.m_nPartsRank[5] = 6;
    data.partsSubNew(5, 5, 2, 4, 0.9f);
    EXPECT_TRUE(!data.getAllPartsSubType() && data.getAllPartsSubRank());
    EXPECT_EQ(data.getPartsSubSum(2), 0.9f);

    data.partsSubNew(5, 5, 3, 3, -1);
    EXPECT_TRUE(data.getAllPartsSubType() && !data.getAllPartsSubRank());
    // The option of -1 is left out of the sum: 1750, not 1749.
    EXPECT_EQ(data.getPartsSubSum(3), 35 * 50);
}

TEST_F(GDataTest, TheFirstFifthAndLastRelicOfAKindUnlock)
{
    for (auto [kind, achievement] : {std::pair{MEDAL_NECKLACE, 80}, {MEDAL_RING, 83}}) {
        for (int count = 1; count <= 17; ++count) {
            forget();
            data.buyMedal(kind, count - 1);
            const bool milestone = count == 1 || count == 5 || count == 17;
            // The number advances only at a milestone, so the necklaces use 80 to 82 and the rings
            // 83 to 85.
            EXPECT_EQ(host.reports(), milestone ? Lines{formatted("unlock %d", achievement++)} : Lines{});
            EXPECT_EQ(store.flushes.at(0).size(), 34u);
        }
    }
}

TEST_F(GDataTest, APushItemExtendsABoostWhileAVideoReplacesIt)
{
    data.getPushItem(1, 9, 9);
    EXPECT_TRUE(data.m_bPushItem);
    EXPECT_THAT(store.flushes, IsEmpty());

    data.getPushItem(PUSH_ITEM_BOOST, 5, 10);
    // Items count in minutes: two of 10 make 1200 seconds. The weaker multiple of 3 does not
    // replace 5, so save_18 is written only once.
    data.getPushItem(PUSH_ITEM_BOOST, 3, 10);
    EXPECT_EQ(store.flushes, (Flushes{{"save_19"}, {"save_18"}, {"save_19"}}));
    EXPECT_EQ(data.m_fMultiple, 5);
    EXPECT_EQ(data.m_fMultipleTime, 1200);

    data.setMultiple(2, 600);
    EXPECT_EQ(store.getFloat("save_18"), 2);
    EXPECT_EQ(store.getFloat("save_19"), 600);
    EXPECT_EQ(log, (Lines{"qmx - multiple:2.000000 time:600.000000", "qmx - mf multiple:2.000000 time:600.000000"}));
}

TEST_F(GDataTest, NoValueTakesABoostOutsideTheRangeOfAnInt)
{
    const auto expectBoost = [&](float multiple, float seconds) {
        EXPECT_EQ(data.m_fMultiple, multiple);
        EXPECT_EQ(data.m_fMultipleTime, seconds);
    };
    // A push item with such numbers is ignored and leaves the running boost; setMultiple() ends it
    // instead.
    for (float senseless : {NAN, INFINITY, -INFINITY}) {
        data.setMultiple(2, 600);
        data.getPushItem(PUSH_ITEM_BOOST, senseless, senseless);
        expectBoost(2, 600);
        data.setMultiple(senseless, senseless);
        expectBoost(1, 0);
    }
    data.getPushItem(PUSH_ITEM_BOOST, FLT_MAX, FLT_MAX);
    expectBoost(2e9f, 2e9f);
    data.setMultiple(FLT_MAX, FLT_MAX);
    expectBoost(2e9f, 2e9f);
}

TEST_F(GDataTest, LobbyTimersSaveAfterMoreThanASecondAndAtTheirEnd)
{
    struct Timer {
        bool (GDataClass::*step)(float);
        float& secondsLeft;
        const char* key;
        Flushes atEnd;
    };
    const Timer timers[] = {
        {&GDataClass::roopMultipleTime, data.m_fMultipleTime, "save_19", {{"save_19"}, {"save_18"}}},
        {&GDataClass::roopEnergyTime, data.m_fEnergyTime, "save_23", {{"save_23"}}},
        {&GDataClass::roopStopTime, data.m_fStopTime, "save_24", {{"save_24"}}},
    };
    data.m_fMultiple = 2;
    for (const Timer& timer : timers) {
        SCOPED_TRACE(timer.key);
        forget();
        // 2.75 - 1 leaves exactly one second unsaved, which is not yet enough. Another 0.25 saves
        // 1.5; the following second brings it to 0.5, but the store keeps 1.5.
        timer.secondsLeft = 2.75f;
        EXPECT_TRUE((data.*timer.step)(1));
        EXPECT_THAT(store.flushes, IsEmpty());
        (data.*timer.step)(0.25f);
        (data.*timer.step)(1);
        EXPECT_EQ(store.getFloat(timer.key), 1.5f);

        forget();
        // 0.75 is more than the 0.5 left: the timer stops at 0 and saves at once. This step still
        // returns true, the next false.
        EXPECT_TRUE((data.*timer.step)(0.75f));
        EXPECT_EQ(store.flushes, timer.atEnd);
        EXPECT_EQ(store.getFloat(timer.key), 0);
        EXPECT_FALSE((data.*timer.step)(1));
    }
    EXPECT_EQ(store.getFloat("save_18"), 1);
    EXPECT_EQ(g_fMultipleTimeAcc + g_fEnergyTimeAcc + g_fStopTimeAcc, 0);
}

TEST_F(GDataTest, InABattleTheBoostIsSavedOnlyWhenItEnds)
{
    data.m_fMultipleTime = 5;
    // Without a boost the call takes no time off: the 5 seconds are still there for the 4 + 1
    // below.
    EXPECT_FALSE(data.roopMultipleTimePlay(1));
    data.m_fMultiple = 2;
    EXPECT_TRUE(data.roopMultipleTimePlay(4));
    EXPECT_THAT(store.flushes, IsEmpty());
    EXPECT_TRUE(data.roopMultipleTimePlay(1));
    EXPECT_EQ(store.flushes, (Flushes{{"save_19"}, {"save_18"}}));
    EXPECT_EQ(data.m_fMultiple, 1);
}

TEST_F(GDataTest, ComboClassesMeetWithoutGaps)
{
    // Each class here spans 1111 hits: class 0 ends at 1110 and class 1 starts at 1111. The first
    // argument asks for a class's start, its end, or the class of a combo.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(data.getComboRatingsData(0, i + 1), (i + 1) * 1111);
        EXPECT_EQ(data.getComboRatingsData(1, i), i * 1111 + 1110);
        EXPECT_EQ(data.getComboRatingsData(2, i * 1111 + 1110), i);
        EXPECT_EQ(data.getComboRatingsData(2, (i + 1) * 1111), i + 1);
    }
    EXPECT_EQ(data.getComboRatingsData(2, -5), 0);
    EXPECT_EQ(data.getComboRatingsData(2, 50'000), 9);
    EXPECT_EQ(data.getComboRatingsData(3, 5), 0);
}

} // namespace
