#pragma once

#include "Classes/shell/ui/Screen.h"

class AtkModeScene;

// What the result is showing, in order.
constexpr int RESULT_STEP_SCORE = 0;
constexpr int RESULT_STEP_ACCURACY = 1;
constexpr int RESULT_STEP_ATK_COUNT = 2;
constexpr int RESULT_STEP_NUT = 3;
constexpr int RESULT_STEP_STAMP = 4; ///< this and the next two only after a boss kill
constexpr int RESULT_STEP_STAMP_WAIT = 5;
constexpr int RESULT_STEP_BOSS_REWARD = 6;
constexpr int RESULT_STEP_DONE = 99;

/// The panel that closes a battle. It only counts up the battle's gems, which are paid already; the reward for
/// a dead boss is paid here. Until then the boss stays saved at 0 HP, so a player who quits early is paid by
/// the next result.
class ResultLayer : public Screen {
public:
    /// To be added to the battle's layer at scale 0.
    static ResultLayer* create() { return createScreen<ResultLayer>(); }

    bool m_bOpened = false; ///< the zoom-in has ended
    Sprite* m_pWin = nullptr;
    SpriteBatch* m_pLineBatch = nullptr;
    Sprite* m_pOkBtn = nullptr;
    TextLabel* m_pOkLabel = nullptr;
    Sprite* m_pShareBtn = nullptr;
    TextLabel* m_pShareLabel = nullptr;
    Sprite* m_pCharSprite = nullptr;
    SpriteBatch* m_pLightBatch = nullptr;
    ParticleEffect* m_pCharParticle1 = nullptr;
    ParticleEffect* m_pCharParticle2 = nullptr;
    TextLabel* m_pTitleLabel = nullptr;
    TextLabel* m_pScoreTitle = nullptr;
    TextLabel* m_pScoreLabel = nullptr;
    TextLabel* m_pAccuracyTitle = nullptr;
    TextLabel* m_pAccuracyLabel = nullptr;
    TextLabel* m_pAtkCountTitle = nullptr;
    TextLabel* m_pAtkCountLabel = nullptr;
    Sprite* m_pNutIcon = nullptr;
    TextLabel* m_pNutLabel = nullptr;
    Sprite* m_pBossSprite = nullptr;
    TextLabel* m_pBossNameLabel = nullptr;
    SpriteBatch* m_pRankBatch = nullptr;
    TextLabel* m_pHpTitle = nullptr;
    Sprite* m_pHpBarBg = nullptr;
    Sprite* m_pHpBar = nullptr;
    TextLabel* m_pHpLabel = nullptr;
    Sprite* m_pHuntingStamp = nullptr;
    TextLabel* m_pRewardTitle = nullptr;
    Sprite* m_pRewardIcon = nullptr;
    TextLabel* m_pRewardLabel = nullptr;
    Sprite* m_pIcon1 = nullptr;
    Sprite* m_pIcon2 = nullptr;
    TextLabel* m_pIcon1Label = nullptr;
    TextLabel* m_pIcon2Label = nullptr;

    // The count-ups: the step of a frame, the value shown and the target.
    int m_nScoreAdd = 0, m_nScoreNow = 0, m_nScoreMax = 0;
    int m_nNutAdd = 0, m_nNutNow = 0, m_nNutMax = 0;
    float m_fAccuracyAdd = 0, m_fAccuracyNow = 0, m_fAccuracyMax = 0;
    int m_nAtkCountAdd = 0, m_nAtkCountNow = 0, m_nAtkCountMax = 0;

    int m_nResultStep = RESULT_STEP_SCORE;
    bool m_bBossKill = false;
    int m_nCharScaleDir = 0;
    bool m_bShareWait = false; ///< for the screen capture

private:
    AtkModeScene& battle() const;

    void init() override;
    void initData() override;
    void initImg() override;
    void addCreature(Vec2 win);
    void addCounts(Vec2 win);
    void addBoss(Vec2 win);
    void addBonusIcons();
    void setNutLabel();
    void setIcon1Label();
    void setIcon2Label();
    void setBossClear();

    void mainRoop(float dt) override;
    void roopZoom();
    void prepareCounts();
    void roopStep();
    void stampBoss();

    bool takesTouches() const override { return m_nResultStep == RESULT_STEP_DONE && !m_bShareWait; }
    bool tracksMisses() const override { return false; }
    void touchDown(const Touch& touch) override;
};
