#pragma once

/// The numbers by which the host knows the achievements. A stepped one is advanced with
/// GameSharing::UnlockAchivementnum, the others are completed with GameSharing::UnlockAchivement.
enum Achievement : int {
    ACH_LOBBY = 0,

    // The combo reaches exactly this.
    ACH_COMBO_123 = 1,
    ACH_COMBO_280 = 2,
    ACH_COMBO_365 = 3,
    ACH_COMBO_456 = 4,
    ACH_COMBO_612 = 5,
    ACH_COMBO_789 = 6,
    ACH_COMBO_936 = 7,
    ACH_COMBO_1173 = 8,
    ACH_COMBO_1543 = 9,
    ACH_COMBO_2001 = 10,
    ACH_COMBO_3114 = 11,
    ACH_COMBO_5523 = 12,
    ACH_COMBO_8848 = 13,

    // Presses during one fever.
    ACH_FEVER_30 = 14,
    ACH_FEVER_50 = 15,
    ACH_FEVER_70 = 16,
    ACH_FEVER_90 = 17,
    ACH_FEVER_120 = 18,

    // The combo breaks at exactly this, or at these one after the other.
    ACH_BREAK_99 = 19,
    ACH_BREAK_499 = 20,
    ACH_BREAK_999 = 21,
    ACH_BREAK_4999 = 22,
    ACH_BREAK_9999 = 23,
    ACH_BREAK_22 = 24, ///< stepped
    ACH_BREAK_150_300_450 = 25,
    ACH_BREAK_1000_24 = 26,

    ACH_COMBO_1000 = 27, ///< stepped
    ACH_COMBO_9999 = 28,
    ACH_COMBO_STREAK = 29, ///< 100 battles in a row with a combo of 100
    ACH_BREAK_3_33_333_3333 = 30,

    // The score of one battle.
    ACH_SCORE_1000 = 31,
    ACH_SCORE_2500 = 32,
    ACH_SCORE_5000 = 33,
    ACH_SCORE_10000 = 34,
    ACH_SCORE_25000 = 35,
    ACH_SCORE_50000 = 36,
    ACH_SCORE_100000 = 37,
    ACH_SCORE_250000 = 38,
    ACH_SCORE_500000 = 39,
    ACH_SCORE_1000000 = 40,

    // Battles played; the host knows how many steps each takes.
    ACH_BATTLES_1 = 41, ///< stepped
    ACH_BATTLES_2 = 42, ///< stepped
    ACH_BATTLES_3 = 43, ///< stepped
    ACH_BATTLES_4 = 44, ///< stepped
    ACH_BATTLES_5 = 45, ///< stepped
    ACH_BATTLES_6 = 46, ///< stepped
    ACH_BATTLES_7 = 47, ///< stepped
    ACH_BATTLES_8 = 48, ///< stepped

    // The creature's power.
    ACH_POWER_25 = 49,
    ACH_POWER_50 = 50,
    ACH_POWER_75 = 51,
    ACH_POWER_100 = 52,
    ACH_POWER_125 = 53,
    ACH_POWER_150 = 54,
    ACH_POWER_175 = 55,
    ACH_POWER_200 = 56,
    ACH_POWER_250 = 57,
    ACH_POWER_300 = 58,
    ACH_POWER_400 = 59,

    // The gem balance.
    ACH_GEMS_2500 = 60,
    ACH_GEMS_10K = 61,
    ACH_GEMS_50K = 62,
    ACH_GEMS_250K = 63,
    ACH_GEMS_1M = 64,
    ACH_GEMS_10M = 65,
    ACH_GEMS_100M = 66,
    ACH_GEMS_1000M = 67,
    ACH_GEMS_2000M = 68,

    // The stage that an evolution reaches.
    ACH_STAGE_2 = 69,
    ACH_STAGE_4 = 70,
    ACH_STAGE_6 = 71,
    ACH_STAGE_8 = 72,
    ACH_STAGE_9 = 73,
    ACH_STAGE_10 = 74,
    ACH_STAGE_11 = 75,

    // Gear: the screen opened, and the lowest rank of the six kinds.
    ACH_PARTS_SCREEN = 76,
    ACH_PARTS_RANK_2 = 77,
    ACH_PARTS_RANK_4 = 78,
    ACH_PARTS_RANK_5 = 79,

    // Relics owned.
    ACH_NECKLACES_1 = 80,
    ACH_NECKLACES_5 = 81,
    ACH_NECKLACES_17 = 82,
    ACH_RINGS_1 = 83,
    ACH_RINGS_5 = 84,
    ACH_RINGS_17 = 85,

    // Ability totals, and full sets of sub-options.
    ACH_SWORD_TOTAL = 86,
    ACH_DAGGER_TOTAL = 87,
    ACH_ARMOR_TOTAL = 88,
    ACH_FOREARM_TOTAL = 89,
    ACH_HELM_TOTAL = 90,
    ACH_SHOULDER_TOTAL = 91,
    ACH_SUB_ALL_ONE_TYPE = 92,
    ACH_SUB_ALL_TOP_GRADE = 93,

    // Failed level-ups.
    ACH_UPGRADE_FAIL = 94,
    ACH_UPGRADE_FAILS_1 = 95, ///< stepped
    ACH_UPGRADE_FAILS_2 = 96, ///< stepped

    // Boss changes.
    ACH_BOSS_CHANGE = 97,
    ACH_BOSS_CHANGES_1 = 98, ///< stepped
    ACH_BOSS_CHANGES_2 = 99, ///< stepped

    // Boss kills: any boss, then the boss of that number.
    ACH_BOSS_KILL = 100,
    ACH_BOSS_KILL_8 = 101,
    ACH_BOSS_KILL_11 = 102,
    ACH_BOSS_KILL_17 = 103,
    ACH_BOSS_KILLS = 104, ///< stepped

    // Poison signals pressed.
    ACH_POISONED_1 = 105, ///< stepped
    ACH_POISONED_2 = 106, ///< stepped
    ACH_POISONED_3 = 107, ///< stepped

    // A break at this combo or more, then three breaks at 0.
    ACH_SLUMP_100 = 108,
    ACH_SLUMP_200 = 109,
    ACH_SLUMP_400 = 110,
};

constexpr int ACH_COUNT = 111;
