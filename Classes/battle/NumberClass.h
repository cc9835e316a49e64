#pragma once

#include "Classes/battle/BattlePart.h"

/// The counters of a battle with their achievements, and the numbers on screen: score, combo and boss HP.
class NumberClass : public BattlePart {
public:
    void initData();
    void initImg();

    /// Rolls the shown score and boss HP toward the real ones.
    void roopScore();
    /// Counts a press on an icon of that type.
    void upScore(int type);
    void upAssistScore();

    TextLabel* m_pScoreLabel = nullptr;
    TextLabel* m_pComboTitle = nullptr;
    TextLabel* m_pComboLabel = nullptr;
    TextLabel* m_pBossHpLabel = nullptr;
    TextLabel* m_pHuntedLabel = nullptr;
    int m_nScore = 0;
    int m_nScoreView = 0;
    int m_nMaxCombo = 0;
    int m_nCombo = 0;
    int m_nTouchCount = 0;
    int m_nHitCount = 0;
    int m_nHitScore = 0;
    int m_nBossHpView = 0;

    // How many breaks of each series have come in a row.
    int m_nBreakSeq150 = 0;
    int m_nBreakSeq1000 = 0;
    int m_nBreakSeq3 = 0;
    /// 0, or the class of a high combo that broke (100, 200 or 400) plus the breaks at 0 since.
    int m_nZeroBreakMark = 0;

private:
    void setCombo(bool hit);
    void raiseCombo();
    void breakCombo();
    void followSlump();
    void setBossHp();
};
