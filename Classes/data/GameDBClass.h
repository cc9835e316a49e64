#pragma once

#include "Classes/data/Codes.h"
#include "Classes/data/TextSlots.h"

constexpr int PATTERN_COUNT = 16;
constexpr int PATTERN_LENGTH = 16;

// Prices are in gems and rates in percent. A base value holds at level 1 and its step is added per level.

struct CreatureData {
    char m_sName[LANG_COUNT][TEXT_SIZE];
    int m_nBasePower;
    int m_nMaxLevel;
    int m_nPowerPerLevel;
    int m_nLevelPriceStep;
    int m_nLevelPriceBase;
    int m_bFly; ///< 1: hovers instead of breathing
    float m_fUpRate;
    float m_fUpRateStep;

    int powerAt(int level) const { return m_nBasePower + (level - 1) * m_nPowerPerLevel; }
};

struct PartsData {
    char m_sName[LANG_COUNT][TEXT_SIZE];
    float m_fBaseValue;
    float m_fLevelValue;
    int m_nMaxLevel;
    int m_nLevelPrice; ///< times the current level
    float m_fUpRate;
    float m_fUpRateStep;
    int m_nRankUpPrice; ///< to the next rank
    float m_fRankUpRate;
};

struct PartsSubData {
    float m_fMin;
    float m_fMax;
};

struct BossData {
    char m_sFileName[TEXT_SIZE];
    char m_sName[LANG_COUNT][TEXT_SIZE];
    int m_nRank; ///< stars
    int m_nMaxHp;
    int m_nRewardType;
    int m_nReward;
    int m_bFly; ///< 1: hovers instead of breathing
};

struct MedalData {
    int m_nPrice;   ///< negative: not sold, and minus the text slot shown in its place
    float m_fBonus; ///< percent
};

/// The constant tables, and the draws and sums built on them.
class GameDBClass {
public:
    void init();
    void release() {}

    void initCreatureData();
    void initPartsData();
    void initPartsSubData();
    void initBossData();
    void initMedalData();

    /// Writes PATTERN_LENGTH cells of 0 or 1, with one draw of the C library's random() for each.
    void getPatternData(int index, int* cells) const;
    float getPartsValue(int kind, int rank, int level) const;

    int getPartsSubType() const;
    int getPartsSubLevel() const;
    float getPartsSubValue(int type, int grade) const;
    /// May be the current boss again; never an event boss.
    int newBoss() const;

    /// The necklaces' bonus in percent; `owned` is their MEDAL_COUNT flags.
    float getBonusReward(const bool* owned) const;
    /// The same for the rings.
    float getBonusPower(const bool* owned) const;

    CreatureData m_CreatureData[CREATURE_COUNT] = {};
    PartsData m_PartsData[PARTS_COUNT][PARTS_RANK_COUNT] = {};
    PartsSubData m_PartsSubData[PARTS_SUB_TYPE_COUNT][PARTS_SUB_LEVEL_COUNT] = {};
    BossData m_BossData[BOSS_COUNT] = {};
    MedalData m_MedalData[MEDAL_KIND_COUNT][MEDAL_COUNT] = {};
};

extern GameDBClass* g_GameDB;
