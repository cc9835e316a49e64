/*
 * Holds the rules that change the player's state: gems, records, upgrades, relics, boosts and
 * timers. A typical rule changes a member, writes it with saveData and then reports to the game
 * service for a leaderboard or an achievement. The roop methods take the frame time and count a
 * timer down, three of them through the shared stepTimer. init must run before the rules are used,
 * since it loads the members they work on.
 */
#include "Classes/data/GDataClass.h"

#include "Classes/data/Milestones.h"
#include "Classes/shell/GameSharing.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

GDataClass* g_GData = nullptr;

float g_fMultipleTimeAcc = 0;
float g_fEnergyTimeAcc = 0;
float g_fStopTimeAcc = 0;

namespace {

// One gain can carry the balance past several of these thresholds, whereas stages, lowest ranks
// and relic counts rise by at most one per call.
constexpr Milestone gemMilestones[] = {
    {2'500, ACH_GEMS_2500},       {10'000, ACH_GEMS_10K},          {50'000, ACH_GEMS_50K},
    {250'000, ACH_GEMS_250K},     {1'000'000, ACH_GEMS_1M},        {10'000'000, ACH_GEMS_10M},
    {100'000'000, ACH_GEMS_100M}, {1'000'000'000, ACH_GEMS_1000M}, {MAX_NUT, ACH_GEMS_2000M},
};
constexpr Milestone stageMilestones[] = {
    {2, ACH_STAGE_2}, {4, ACH_STAGE_4},   {6, ACH_STAGE_6},   {8, ACH_STAGE_8},
    {9, ACH_STAGE_9}, {10, ACH_STAGE_10}, {11, ACH_STAGE_11},
};
constexpr Milestone rankMilestones[] = {{2, ACH_PARTS_RANK_2}, {4, ACH_PARTS_RANK_4}, {5, ACH_PARTS_RANK_5}};
constexpr Milestone necklaceMilestones[] = {{1, ACH_NECKLACES_1}, {5, ACH_NECKLACES_5}, {17, ACH_NECKLACES_17}};
constexpr Milestone ringMilestones[] = {{1, ACH_RINGS_1}, {5, ACH_RINGS_5}, {17, ACH_RINGS_17}};

// Each maximum is one below the next class's minimum, so the two tables must change together. The
// last class is open at the top, which is why the second table is one entry shorter.
constexpr int comboRatingMin[COMBO_CLASS_COUNT] = {0, 1111, 2222, 3333, 4444, 5555, 6666, 7777, 8888, 9999};
constexpr int comboRatingMax[COMBO_CLASS_COUNT - 1] = {1110, 2221, 3332, 4443, 5554, 6665, 7776, 8887, 9998};

constexpr int BOARD_POINTS_PER_STAGE = 20;
/// Seconds. Every save flushes the store, which is too slow to do in every frame.
constexpr float TIMER_SAVE_INTERVAL = 1;

void submitProgress(int stage, int level)
{
    // Stage 2 at level 20 gives 60 points and stage 3 at level 1 gives 61, so a higher stage ranks
    // above a lower one as long as levels do not exceed 20.
    GameSharing::SubmitScore(stage * BOARD_POINTS_PER_STAGE + level, LEADERBOARD_LEVEL);
}

bool allSlotsMatch(const int (&slots)[PARTS_COUNT][PARTS_SUB_SLOT_COUNT], auto predicate)
{
    return std::ranges::all_of(slots, [&](const auto& gear) { return std::ranges::all_of(gear, predicate); });
}

// std::clamp lets a NaN through, since comparisons with it are false, so values are passed through
// here before they are clamped.
float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

void GDataClass::init()
{
    m_fWinWidth = 0;
    m_fWinHeight = 0;
    m_fTopMargin = 0;
    m_nUpgradeType = 0;
    // Loading comes first because GameReset copies the loaded numbers into the View members.
    loadDataAll();
    GameReset();
    m_bPushItem = false;
    m_bHalloween = false;
}

void GDataClass::GameReset()
{
    m_nNutView = m_nNut;
    m_nBestPowerView = m_nBestPower;
    m_nBestComboView = m_nBestCombo;
    m_nStaminaView = m_nStamina;
    m_bPopupEnd = false;
    m_bPopupOpen = false;
    m_bBossNew = false;
    m_nBossChangeWait = 0;
    m_nSubChangeWait = 0;
}

void GDataClass::getNut(int delta)
{
    // The sum needs 64 bits: 2,000,000,000 plus 200,000,000 is already more than an int holds.
    // Spending more than the balance ends at 0 without any signal, so the caller has to check the
    // price beforehand.
    const auto balance = std::clamp<std::int64_t>(std::int64_t{m_nNut} + delta, 0, MAX_NUT);
    m_nNut = static_cast<unsigned>(balance);
    saveData(SAVE_NUT);
    unlockReached(gemMilestones, static_cast<int>(balance));
}

void GDataClass::bossDmg(int damage)
{
    m_nBossNowHp = std::max(m_nBossNowHp - damage, 0);
}

void GDataClass::bossSave()
{
    saveData(SAVE_BOSS_TYPE);
    saveData(SAVE_BOSS_HP);
}

void GDataClass::bossRewardGet(int kind, int amount)
{
    if (kind == BOSS_REWARD_NUT)
        getNut(amount);
}

void GDataClass::saveFightingPower(int score)
{
    saveRecord(score, m_nBestPower, SAVE_BEST_POWER, LEADERBOARD_SCORE);
}

void GDataClass::saveCombo(int combo)
{
    saveRecord(combo, m_nBestCombo, SAVE_BEST_COMBO, LEADERBOARD_COMBO);
}

void GDataClass::saveBestAtkCount(int hits)
{
    saveRecord(hits, m_nBestAtkCount, SAVE_BEST_ATK_COUNT, LEADERBOARD_ATK_COUNT);
}

void GDataClass::saveRecord(int value, int& record, int number, int board)
{
    // A tie is not saved again, but the value goes to the board whether or not it is a record.
    if (value > record) {
        record = value;
        saveData(number);
    }
    GameSharing::SubmitScore(value, board);
}

void GDataClass::saveTouchCount(int hits, int touches)
{
    m_nTotalHit = engine::saturatingAdd(m_nTotalHit, hits);
    saveData(SAVE_TOTAL_HIT);
    m_nTotalTouch = engine::saturatingAdd(m_nTotalTouch, touches);
    saveData(SAVE_TOTAL_TOUCH);
}

void GDataClass::saveOptFlag(int index)
{
    // The index also serves as the save number, so one out of range would flip memory outside the
    // array and might write an unrelated value.
    if (index < 0 || index >= OPT_COUNT)
        return;
    m_bOptFlag[index] = !m_bOptFlag[index];
    saveData(index);
}

void GDataClass::powerUp()
{
    ++m_nLevel;
    saveData(SAVE_LEVEL);
    submitProgress(m_nEvolution, m_nLevel);
}

void GDataClass::evolutionUp()
{
    // The level is saved before the stage. If the game stops between the two saves, the old stage
    // is left at level 1, rather than the new stage with the old level. partsUpgrade keeps the
    // same order.
    m_nLevel = 1;
    saveData(SAVE_LEVEL);
    ++m_nEvolution;
    saveData(SAVE_EVOLUTION);
    submitProgress(m_nEvolution, m_nLevel);
    unlockExactly(stageMilestones, m_nEvolution);
}

void GDataClass::partsUp(int kind)
{
    ++m_nPartsLevel[kind];
    saveData(SAVE_PARTS_LEVEL);
}

void GDataClass::partsUpgrade(int kind)
{
    m_nPartsLevel[kind] = 1;
    saveData(SAVE_PARTS_LEVEL);
    ++m_nPartsRank[kind];
    saveData(SAVE_PARTS_RANK);
    // The lowest rank counts: with one gear kind at rank 3 and five at rank 2, this passes 2.
    unlockExactly(rankMilestones, getAllPartsRank());
}

void GDataClass::buyMedal(int kind, int index)
{
    m_bMedal[kind][index] = true;
    saveData(SAVE_MEDAL);
    unlockExactly(kind == MEDAL_NECKLACE ? necklaceMilestones : ringMilestones, getMedalCount(kind));
}

int GDataClass::getAllPartsRank() const
{
    return std::ranges::min(m_nPartsRank);
}

int GDataClass::getBestPartsRank() const
{
    return std::ranges::max(m_nPartsRank);
}

void GDataClass::partsSubNew(int kind, int slot, int type, int level, float value)
{
    m_nPartsSubType[kind][slot] = type;
    m_nPartsSubLevel[kind][slot] = level;
    m_fPartsSubValue[kind][slot] = value;
    savePartsSub(kind, slot);
}

float GDataClass::getPartsSubSum(int type) const
{
    float sum = 0;
    // A cleared slot has type 0, which is also a real type, so the value and not the type tells
    // whether a slot is filled.
    for (int kind = 0; kind < PARTS_COUNT; ++kind)
        for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot)
            if (m_fPartsSubValue[kind][slot] > 0 && m_nPartsSubType[kind][slot] == type)
                sum += m_fPartsSubValue[kind][slot];
    return sum;
}

bool GDataClass::getAllPartsSubType() const
{
    return getAllPartsRank() >= PARTS_TOP_RANK &&
           allSlotsMatch(m_nPartsSubType, [this](int type) { return type == m_nPartsSubType[0][0]; });
}

bool GDataClass::getAllPartsSubRank() const
{
    return getAllPartsRank() >= PARTS_TOP_RANK &&
           allSlotsMatch(m_nPartsSubLevel, [](int grade) { return grade >= PARTS_SUB_LEVEL_COUNT - 1; });
}

int GDataClass::getMedalCount(int kind) const
{
    return static_cast<int>(std::ranges::count(m_bMedal[kind], true));
}

// The time is extended even when the multiplier is not raised: with a boost of 3 and 600 seconds
// left, an item of 2 for 30 minutes gives 2400 seconds at 3.
void GDataClass::getPushItem(int kind, float value1, float value2)
{
    m_bPushItem = true;
    m_nPushItemType = kind;
    m_fPushItemValue[0] = value1;
    m_fPushItemValue[1] = value2;
    if (kind != PUSH_ITEM_BOOST)
        return;

    // The values come from outside the game and end up in the save and, as ints, in labels.
    m_fMultipleTime = std::clamp(m_fMultipleTime + finiteOrZero(value2) * 60, 0.f, MAX_BOOST);
    saveData(SAVE_MULTIPLE_TIME);
    // Past this test value1 is finite, because a NaN or an infinity counts as 0 and the multiplier
    // is kept at 1 or more.
    if (finiteOrZero(value1) > m_fMultiple) {
        m_fMultiple = std::min(value1, MAX_BOOST);
        saveData(SAVE_MULTIPLE);
    }
}

void GDataClass::setMultiple(float multiple, float seconds)
{
    engine::logLine("qmx - multiple:%f time:%f", multiple, seconds);
    // The floor is 1, the value that means no boost; a NaN ends up there too.
    m_fMultiple = std::clamp(finiteOrZero(multiple), 1.f, MAX_BOOST);
    saveData(SAVE_MULTIPLE);
    m_fMultipleTime = std::clamp(finiteOrZero(seconds), 0.f, MAX_BOOST);
    saveData(SAVE_MULTIPLE_TIME);
    engine::logLine("qmx - mf multiple:%f time:%f", m_fMultiple, m_fMultipleTime);
}

bool GDataClass::roopMultipleTime(float dt)
{
    // The multiplier, not the time, tells whether a boost runs. A boost set with 0 seconds is
    // therefore ended by the next call.
    if (m_fMultiple <= 1)
        return false;
    stepTimer(dt, m_fMultipleTime, g_fMultipleTimeAcc, SAVE_MULTIPLE_TIME);
    if (m_fMultipleTime <= 0)
        endBoost();
    return true;
}

bool GDataClass::roopMultipleTimePlay(float dt)
{
    if (m_fMultiple <= 1)
        return false;
    m_fMultipleTime -= dt;
    if (m_fMultipleTime <= 0) {
        // The overshoot of the last frame is removed before saving, so that no negative time is
        // stored.
        m_fMultipleTime = 0;
        saveData(SAVE_MULTIPLE_TIME);
        endBoost();
    }
    return true;
}

bool GDataClass::roopEnergyTime(float dt)
{
    if (m_fEnergyTime <= 0)
        return false;
    stepTimer(dt, m_fEnergyTime, g_fEnergyTimeAcc, SAVE_ENERGY_TIME);
    return true;
}

bool GDataClass::roopStopTime(float dt)
{
    if (m_fStopTime <= 0)
        return false;
    stepTimer(dt, m_fStopTime, g_fStopTimeAcc, SAVE_STOP_TIME);
    return true;
}

void GDataClass::stepTimer(float dt, float& secondsLeft, float& unsavedSeconds, int number)
{
    secondsLeft = std::max(secondsLeft - dt, 0.f);
    unsavedSeconds += dt;
    // At 60 frames a second this saves about once in 60 calls, and again when the timer ends.
    // Without the save at zero, a restart could bring back the last stretch of a finished timer.
    if (secondsLeft <= 0 || unsavedSeconds > TIMER_SAVE_INTERVAL) {
        unsavedSeconds = 0;
        saveData(number);
    }
}

void GDataClass::endBoost()
{
    m_fMultiple = 1;
    saveData(SAVE_MULTIPLE);
}

int GDataClass::getComboRatingsData(int mode, int value) const
{
    // For the two bounds, value is a class; for COMBO_RATING_CLASS it is a combo. The maximum can
    // be asked for classes 0 to 8 only.
    switch (mode) {
    case COMBO_RATING_MIN:
        return comboRatingMin[value];
    case COMBO_RATING_MAX:
        return comboRatingMax[value];
    case COMBO_RATING_CLASS:
        // Finds the first class whose maximum is not below the combo: 1110 gives 0 and 1111 gives
        // 1. From 9999 on no maximum fits, and the end position gives class 9.
        return static_cast<int>(std::ranges::lower_bound(comboRatingMax, value) - comboRatingMax);
    default:
        return 0;
    }
}
