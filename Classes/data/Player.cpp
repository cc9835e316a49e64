/*
 * Combines the player's state in g_GData with the tables in g_GameDB, so both have to be set up
 * before a call.
 */
#include "Classes/data/Player.h"

int creaturePower()
{
    return currentCreature().powerAt(g_GData->m_nLevel);
}

// Rings worth 25 percent in total multiply the power by 1.25.
float withRings(float power)
{
    return power * (g_GameDB->getBonusPower(g_GData->m_bMedal[MEDAL_RING]) / 100 + 1);
}

float gearValue(int kind)
{
    return g_GameDB->getPartsValue(kind, g_GData->m_nPartsRank[kind], g_GData->m_nPartsLevel[kind]);
}

bool pay(int price)
{
    if (g_GData->m_nNut < static_cast<unsigned>(price))
        return false;
    // A negative amount takes gems away.
    g_GData->getNut(-price);
    return true;
}

void replaceBoss()
{
    // Must come before the draw: currentBoss() follows m_nBossType, so afterwards it would pay the
    // new boss's reward.
    if (g_GData->m_nBossNowHp <= 0)
        g_GData->bossRewardGet(currentBoss().m_nRewardType, currentBoss().m_nReward);
    g_GData->m_nBossType = g_GameDB->newBoss();
    // Reads the new boss, as the type has just changed, and bossSave() then stores type and HP
    // together.
    g_GData->m_nBossNowHp = currentBoss().m_nMaxHp;
    g_GData->bossSave();
}
