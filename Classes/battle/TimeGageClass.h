#pragma once

#include "Classes/battle/BattlePart.h"

/// Three gauges: the time that is left, the stun after a bomb, and the fever with its charge.
class TimeGageClass : public BattlePart {
public:
    void initData();
    void initImg();

    /// Drains by the frame, and ends the battle when the gauge is empty.
    void roopTimeGage();
    /// A hit wins time back.
    void upTimeGage();
    /// Every press makes the time run a little faster.
    void hastenDrain();
    void setBombTime();

    void feverChargeOn();
    void feverChargeAdd();
    /// A fever that runs goes on.
    void feverChargeReset();

    TextLabel* m_pTimeLabel = nullptr;
    Sprite* m_pTimeBar = nullptr;
    ProgressBar* m_pBombBar = nullptr;
    Sprite* m_pBombBarBg = nullptr;
    Sprite* m_pBombIcon = nullptr;
    ProgressBar* m_pFeverBar = nullptr;
    Sprite* m_pChargeBarBg = nullptr;
    Sprite* m_pChargeBar = nullptr;
    bool m_bBomb = false;  ///< stunned: the buttons take no press
    float m_fBombTime = 0; ///< seconds
    float m_fTimeMax = 1;
    float m_fTime = m_fTimeMax;
    float m_fTimeDrain = 0; ///< each frame
    bool m_bFever = false;
    int m_nFeverChargeBase = 100;
    int m_nFeverCharge = 0; ///< hits
    int m_nFeverLevel = 0;

private:
    ProgressBar* addCountdown(const char* path, const Sprite* track);
    void showTime();
    void showBomb(bool stunned);
    void BombGageActionEnd() { showBomb(false); }
    int chargeNeeded() const;
    void showCharge();
    void restartCharge(int level);
    void startFever();
    void feverGageActionEnd();
};
