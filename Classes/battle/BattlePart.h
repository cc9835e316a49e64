#pragma once

#include "Classes/shell/ui/Looks.h"

class AtkModeScene;

constexpr int LANE_COUNT = 4; ///< of the hard battle; the normal one uses the first two
constexpr int ELEMENT_COUNT = 4;

// What stands in a lane. Up to ICON_BOMB, also the cell of the icon sheet and the row of the button sheet.
constexpr int ICON_ELEMENT_0 = 0;
constexpr int ICON_ELEMENT_1 = 1;
constexpr int ICON_ELEMENT_2 = 2;
constexpr int ICON_ELEMENT_3 = 3;
constexpr int ICON_POISON = 4;
constexpr int ICON_BOMB = 5;
constexpr int ICON_FEVER = 6; ///< looks like the element in its sprite's tag

/// Added to the element of a flight that does double damage.
constexpr int CRITICAL_HIT = 10;

constexpr bool isHazard(int iconType)
{
    return iconType == ICON_POISON || iconType == ICON_BOMB;
}

inline bool isHardBattle()
{
    return g_GData->m_nBattleMode == BATTLE_HARD;
}

inline int lanesInUse()
{
    return isHardBattle() ? LANE_COUNT : 2;
}

/// A piece of the battle. It adds its nodes to the battle's layer and reaches the other pieces through it.
/// The scene calls each by its own type, so a piece simply hides the steps that it has work for.
class BattlePart {
public:
    void init(AtkModeScene* layer) { m_pLayer = layer; }
    void initData() {}
    void release() {}

    AtkModeScene* m_pLayer = nullptr;
};
