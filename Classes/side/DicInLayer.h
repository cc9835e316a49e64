#pragma once

#include "Classes/shell/ui/Screen.h"

class DicLayer;

/// The bestiary's grid: a box for each creature stage, which pays a reward once the stage is reached.
class DicInLayer : public Screen {
public:
    static DicInLayer* create() { return createScreen<DicInLayer>(); }

    Vec2 m_vTouchStart; ///< where the press of a reward button began
    SpriteBatch* m_pBoxBatch = nullptr;
    Sprite* m_pBox[CREATURE_COUNT] = {};
    Sprite* m_pCreatureSprite[CREATURE_COUNT] = {};
    SpriteBatch* m_pQuestionBatch = nullptr;
    Sprite* m_pQuestion[CREATURE_COUNT] = {};
    SpriteBatch* m_pBtnBatch = nullptr;
    Sprite* m_pRewardBtn[CREATURE_COUNT] = {};
    TextLabel* m_pRewardBtnLabel[CREATURE_COUNT] = {};
    TextLabel* m_pNameLabel[CREATURE_COUNT] = {};

private:
    const DicLayer* bestiary() const;

    /// Without a loop: the bestiary takes the dialogs' answers.
    void init() override;
    void initData() override;
    void initImg() override;
    void setBox();
    void setBox(int stage);
    void getReward(int stage);

    /// Also under a dialog, so that rewards can be taken one after the other.
    bool takesTouches() const override;
    bool isTouchInside(const Node* node, const Touch& touch) const override;
    void touchDown(const Touch& touch) override;
    void touchesMoved(Touches touches) override;
};
