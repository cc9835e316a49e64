#pragma once

#include "Classes/battle/BattlePart.h"

/// The boss's figure: it scales in, breathes, and is knocked aside by what lands on it.
class BossClass : public BattlePart {
public:
    void initImg();
    void roopAni();
    /// From the left (0) or from the right (1).
    void hit(int side);

    Sprite* m_pSprite = nullptr;
    bool m_bAniOn = false; ///< the scale-in has ended
    int m_nAniDir = 0;

private:
    void startActionEnd() { m_bAniOn = true; }
};
