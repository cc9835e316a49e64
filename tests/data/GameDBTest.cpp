/*
 * Checks the game's data tables and the rolls made on them. The fixture fills a fresh set of
 * tables before each test; some tests then read rows directly, while others call the drawing
 * functions and look at what these asked of the recorded dice. A test queues the integers to be
 * rolled, and the ranges that were requested come back as text such as "int 0..99". The pattern
 * test stands apart, since it seeds and replays the C library's random().
 */
#include "Classes/data/GameDBClass.h"

#include "tests/support/Recorders.h"

#include <gmock/gmock.h>

#include <cstdlib>

using testing::ElementsAre;
using testing::StrEq;

namespace {

class GameDBTest : public testing::Test, protected RecordingPlatform {
protected:
    GameDBTest() { tables.init(); }

    GameDBClass tables;
};

TEST_F(GameDBTest, RecordsAreNamedInEveryLanguage)
{
    // LANG_TUR and LANG_TAI repeat the English name, while LANG_KOR and LANG_ARA must have one of
    // their own. Spanish and Portuguese are left out because a translation may be spelled like the
    // English, as "Puppeteer" is below.
    const auto expectTranslated = [](const auto& record) {
        const char* english = record.m_sName[LANG_ENG];
        EXPECT_STRNE(record.m_sName[LANG_KOR], english);
        EXPECT_STRNE(record.m_sName[LANG_ARA], english);
        EXPECT_STREQ(record.m_sName[LANG_TUR], english);
        EXPECT_STREQ(record.m_sName[LANG_TAI], english);
    };
    std::ranges::for_each(tables.m_CreatureData, expectTranslated);
    for (const auto& kind : tables.m_PartsData)
        std::ranges::for_each(kind, expectTranslated);
    // Only the first 18 rows, 0 to 17, which are also the ones that newBoss draws from. Row 19 has
    // one name for all languages and would fail the comparison.
    std::for_each_n(tables.m_BossData, 18, expectTranslated);

    EXPECT_THAT(tables.m_CreatureData[11].m_sName,
                ElementsAre(StrEq("Archangel"), StrEq("대천사"), StrEq("Arcángel"), StrEq("Arcanjo"),
                            StrEq("الملاك الرئيسي"), StrEq("Archangel"), StrEq("Archangel")));
    EXPECT_STREQ(tables.m_CreatureData[2].m_sName[LANG_PRT], "Puppeteer");
    for (const char* name : tables.m_BossData[19].m_sName)
        EXPECT_STREQ(name, "SnowGoldMan");
}

TEST_F(GameDBTest, GearRatesFollowTheRankAndPricesTheShoulders)
{
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        for (int rank = 0; rank < PARTS_RANK_COUNT; ++rank) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", rank " << rank);
            const PartsData& gear = tables.m_PartsData[kind][rank];
            const PartsData& shoulder = tables.m_PartsData[PARTS_SHOULDER][rank];
            EXPECT_EQ(gear.m_nMaxLevel, 15);
            EXPECT_EQ(gear.m_fUpRate, shoulder.m_fUpRate);
            EXPECT_EQ(gear.m_fUpRateStep, shoulder.m_fUpRateStep);
            EXPECT_EQ(gear.m_fRankUpRate, shoulder.m_fRankUpRate);
            // The forearm costs 15/13 of the shoulder and the armour 10/13; the rest cost the same.
            const int share = kind == PARTS_FOREARM ? 15 : kind == PARTS_ARMOR ? 10 : 13;
            EXPECT_EQ(gear.m_nLevelPrice * 13, shoulder.m_nLevelPrice * share);
            // Comparing products instead of quotients keeps integer division from rounding: a
            // shoulder at 1300 and a forearm at 1500 both give 19500. The cast comes before the
            // multiplication, so a large price cannot overflow an int.
            EXPECT_EQ(static_cast<long long>(gear.m_nRankUpPrice) * 13,
                      static_cast<long long>(shoulder.m_nRankUpPrice) * share);
        }
        // Nothing lies above the top rank, so both its price and its chance of a rank-up are 0.
        EXPECT_EQ(tables.m_PartsData[kind][PARTS_TOP_RANK].m_nRankUpPrice, 0);
        EXPECT_EQ(tables.m_PartsData[kind][PARTS_TOP_RANK].m_fRankUpRate, 0);
    }
}

TEST_F(GameDBTest, EachOddDrawFlipsItsCellOfThePattern)
{
    // These are the patterns before any flip. Indexes 16 and -1 stand for zeros throughout, and
    // their cells are flipped like the others.
    const std::pair<int, std::string> cases[] = {
        {0, "0000111100001111"},  {9, "0000100001000011"},  {15, "0010010110110010"},
        {16, "0000000000000000"}, {-1, "0000000000000000"},
    };
    for (const auto& [index, pattern] : cases) {
        int cells[PATTERN_LENGTH];
        srandom(7);
        tables.getPatternData(index, cells);
        // Taken right after the call, this draw shows how far the call advanced the generator.
        const long nextDraw = random();

        // The same seed replays the same draws, which undoes the flips: a 1 that met an odd draw
        // was stored as 0, and 1 - 0 gives the 1 back.
        srandom(7);
        std::string unflipped;
        for (int cell : cells)
            unflipped += std::to_string(random() % 2 ? 1 - cell : cell);
        EXPECT_EQ(unflipped, pattern) << index;
        // Equal only if the call drew exactly once per cell, also for the indexes without a
        // pattern.
        EXPECT_EQ(random(), nextDraw);
    }
}

TEST_F(GameDBTest, GradesChangeAtTheEdgesOfTheirBands)
{
    // The first and last roll of each grade, so the grades have 30, 25, 20, 15 and 10 chances in
    // 100.
    const std::pair<int, int> bands[] = {{0, 29}, {30, 54}, {55, 74}, {75, 89}, {90, 99}};
    for (int grade = 0; grade < 5; ++grade) {
        dice.integers = {bands[grade].first, bands[grade].second};
        EXPECT_EQ(tables.getPartsSubLevel(), grade);
        EXPECT_EQ(tables.getPartsSubLevel(), grade);
    }
    EXPECT_EQ(dice.draws, Lines(10, "int 0..99"));
}

TEST_F(GameDBTest, TheNextBossIsDrawnFromTheBandOfTheFirstRoll)
{
    const std::tuple<int, int, const char*> bands[] = {
        {0, 29, "int 0..3"},    {30, 49, "int 4..7"},   {50, 64, "int 8..10"},
        {65, 79, "int 11..13"}, {80, 89, "int 14..15"}, {90, 99, "int 16..17"},
    };
    for (const auto& [firstRoll, lastRoll, secondDraw] : bands) {
        for (int roll : {firstRoll, lastRoll}) {
            // Clears the draws of the previous roll, since the comparison below expects exactly
            // two.
            forget();
            // The first number chooses the band and the second is the boss itself. 12 lies outside
            // most of the bands, so getting it back shows that the second roll is returned as it
            // is.
            dice.integers = {roll, 12};
            EXPECT_EQ(tables.newBoss(), 12);
            EXPECT_EQ(dice.draws, (Lines{"int 0..99", secondDraw})) << roll;
        }
    }
}

TEST_F(GameDBTest, StaminaAndPowerSubOptionsAreWholeNumbers)
{
    // The result doesn't matter here; the call is made for its draw, the "int 0..6" that heads the
    // list.
    tables.getPartsSubType();
    for (int type = 0; type < PARTS_SUB_TYPE_COUNT; ++type)
        tables.getPartsSubValue(type, 4);
    // After the type draw come the ranges of types 0 to 6 at grade 4. Types 3, 5 and 6 ask for
    // integers, the other four for floats.
    EXPECT_EQ(dice.draws, (Lines{"int 0..6", "float 0.57..0.7", "float 0.57..0.7", "float 0.81..1", "int 49..60",
                                 "float 0.25..0.3", "int 105..130", "int 9..10"}));
}

TEST_F(GameDBTest, GearValuesAndRelicBonusesAddUp)
{
    EXPECT_FLOAT_EQ(tables.getPartsValue(PARTS_FOREARM, 0, 15), 4.1f);
    EXPECT_EQ(tables.getPartsValue(PARTS_ARMOR, 6, 15), 2000);

    bool owned[MEDAL_COUNT] = {};
    EXPECT_EQ(tables.getBonusReward(owned), 0);
    std::ranges::fill(owned, true);
    EXPECT_EQ(tables.getBonusReward(owned), 465);
    EXPECT_EQ(tables.getBonusPower(owned), 125);
    owned[EVENT_MEDAL_INDEX] = false;
    // Without the event medal 25 of the 125 are gone, so that medal counts towards power like the
    // others.
    EXPECT_EQ(tables.getBonusPower(owned), 100);
}

} // namespace
