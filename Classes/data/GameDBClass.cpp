/*
 * Answers queries against the game's constant tables and makes the random draws built on them.
 * init() has to run first, because until then the member tables hold zeros. The weighted draws
 * turn a percent roll into a choice by searching a sorted list of upper limits. The player's
 * state, such as the owned flags, comes in through arguments, and the query methods leave the
 * tables unchanged.
 */
#include "Classes/data/GameDBClass.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdlib>

GameDBClass* g_GameDB = nullptr;

namespace {

// clang-format off
constexpr int patternData[PATTERN_COUNT][PATTERN_LENGTH] = {
    {0, 0, 0, 0,  1, 1, 1, 1,  0, 0, 0, 0,  1, 1, 1, 1},
    {0, 0, 1, 1,  0, 0, 1, 1,  0, 0, 1, 1,  0, 0, 1, 1},
    {0, 1, 0, 1,  0, 1, 0, 1,  0, 1, 0, 1,  0, 1, 0, 1},
    {0, 0, 0, 1,  0, 0, 0, 1,  0, 0, 0, 1,  0, 0, 0, 1},
    {0, 1, 1, 1,  0, 1, 1, 1,  0, 1, 1, 1,  0, 1, 1, 1},
    {0, 1, 1, 0,  1, 1, 0, 1,  1, 0, 1, 1,  0, 1, 1, 0},
    {0, 0, 1, 0,  0, 1, 0, 0,  1, 0, 0, 1,  0, 0, 1, 0},
    {0, 1, 0, 0,  1, 0, 1, 1,  0, 1, 0, 0,  1, 0, 1, 1},
    {0, 0, 1, 0,  1, 1, 0, 1,  0, 0, 1, 0,  1, 1, 0, 1},
    {0, 0, 0, 0,  1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 1},
    {0, 1, 1, 1,  1, 0, 1, 1,  1, 1, 0, 1,  1, 1, 1, 0},
    {0, 0, 1, 0,  1, 0, 0, 1,  0, 1, 0, 0,  1, 0, 1, 1},
    {0, 1, 0, 1,  1, 0, 1, 0,  1, 1, 0, 1,  0, 1, 1, 0},
    {0, 1, 0, 1,  1, 0, 1, 1,  1, 0, 1, 0,  1, 1, 0, 1},
    {0, 1, 0, 1,  0, 0, 0, 0,  1, 0, 1, 0,  1, 1, 1, 1},
    {0, 0, 1, 0,  0, 1, 0, 1,  1, 0, 1, 1,  0, 0, 1, 0},
};
// clang-format on

/// The highest percent roll that gives each sub-option grade.
constexpr int gradeLastRoll[PARTS_SUB_LEVEL_COUNT] = {29, 54, 74, 89, 99};

// Rolls above the previous row's lastRoll, up to and including this one's, pick a boss between
// firstBoss and lastBoss, both included.
struct BossBand {
    int lastRoll;
    int firstBoss;
    int lastBoss;
};

// Rows must stay sorted by lastRoll and end at 99, or a roll finds no row. The 3 star row covers
// rolls 50 to 64, so 15 percent.
constexpr BossBand bossBands[] = {
    {29, 0, 3},   // 1 star
    {49, 4, 7},   // 2 stars
    {64, 8, 10},  // 3 stars
    {79, 11, 13}, // 4 stars
    {89, 14, 15}, // 5 stars
    {99, 16, 17}, // 6 stars
};

int rollPercent()
{
    return engine::random<int>(0, 99);
}

// Bonuses add up without compounding: the first two necklaces at 5 each give 10, and no medal
// gives 0.
float ownedBonus(const MedalData* medals, const bool* owned)
{
    float sum = 0;
    for (int i = 0; i < MEDAL_COUNT; ++i)
        if (owned[i])
            sum += medals[i].m_fBonus;
    return sum;
}

} // namespace

void GameDBClass::init()
{
    // Each call fills a table of its own, so their order is free.
    initCreatureData();
    initPartsData();
    initPartsSubData();
    initBossData();
    initMedalData();
}

void GameDBClass::getPatternData(int index, int* cells) const
{
    const bool known = index >= 0 && index < PATTERN_COUNT;
    for (int i = 0; i < PATTERN_LENGTH; ++i) {
        // Drawn for unknown indexes too, so a call uses up PATTERN_LENGTH numbers of random()
        // either way.
        const int flip = static_cast<int>(::random() % 2);
        cells[i] = known ? patternData[index][i] ^ flip : flip;
    }
}

// Levels count from 1: the first shoulder at level 15 gives 1.2 + 14 * 0.2 = 4. No argument is
// range-checked.
float GameDBClass::getPartsValue(int kind, int rank, int level) const
{
    const PartsData& gear = m_PartsData[kind][rank];
    return gear.m_fBaseValue + static_cast<float>(level - 1) * gear.m_fLevelValue;
}

int GameDBClass::getPartsSubType() const
{
    return engine::random<int>(0, PARTS_SUB_TYPE_COUNT - 1);
}

int GameDBClass::getPartsSubLevel() const
{
    // The position of the first limit not below the roll is the grade: 29 gives 0, 30 gives 1 and
    // 99 gives 4.
    return static_cast<int>(std::ranges::lower_bound(gradeLastRoll, rollPercent()) - gradeLastRoll);
}

float GameDBClass::getPartsSubValue(int type, int grade) const
{
    const auto [low, high] = m_PartsSubData[type][grade];
    // Abilities counted in whole numbers are drawn as integers, so no fraction can appear.
    if (isWholeAbility(type))
        return static_cast<float>(engine::random<int>(engine::toInt(low), engine::toInt(high)));
    return engine::random<float>(low, high);
}

int GameDBClass::newBoss() const
{
    // A roll of 57 passes 29 and 49 and stops at 64, which leaves bosses 8 to 10.
    const BossBand& band = *std::ranges::lower_bound(bossBands, rollPercent(), {}, &BossBand::lastRoll);
    return engine::random<int>(band.firstBoss, band.lastBoss);
}

float GameDBClass::getBonusReward(const bool* owned) const
{
    return ownedBonus(m_MedalData[MEDAL_NECKLACE], owned);
}

float GameDBClass::getBonusPower(const bool* owned) const
{
    return ownedBonus(m_MedalData[MEDAL_RING], owned);
}
