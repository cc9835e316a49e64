#pragma once

#include "Classes/battle/BattlePart.h"

/// The player's creature, seen from behind: it rises into view, breathes, and lunges at every press.
class ShellClass : public BattlePart {
public:
    void initImg();
    void roopAni();
    /// For a press on the left (0) or on the right (1).
    void shootShell(int side);

    Sprite* m_pSprite = nullptr;
    bool m_bAniOn = true;
    int m_nAniDir = 0;

private:
    Vec2 home() const;
};
