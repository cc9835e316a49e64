#pragma once

// What follows from the player's state and the tables together, for the battle and the lobby alike.

#include "Classes/data/GDataClass.h"
#include "Classes/data/GameDBClass.h"

/// The critical rate without any gear, in percent.
constexpr float BASE_CRITICAL = 5;

inline const CreatureData& currentCreature()
{
    return g_GameDB->m_CreatureData[g_GData->m_nEvolution];
}

inline const BossData& currentBoss()
{
    return g_GameDB->m_BossData[g_GData->m_nBossType];
}

/// Gear counts, and can be raised, from the third evolution on.
inline bool isGearUnlocked()
{
    return g_GData->m_nEvolution >= 3;
}

inline bool isBoosted()
{
    return g_GData->m_fMultiple > 1;
}

/// Without sub-options and rings.
int creaturePower();
/// `power` raised by the rings that are owned.
float withRings(float power);
/// The ability of a gear kind at its rank and level, without sub-options.
float gearValue(int kind);

/// Takes the gems; false, and nothing changes, when they are short.
bool pay(int price);
/// Pays the reward if the boss is dead, then draws and saves the next one at full HP.
void replaceBoss();
