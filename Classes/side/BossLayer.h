/*
 * Declares a side screen on the bottom edge that keeps its own copy of the shown boss's record
 * beside the nodes that picture it. initData() fills the copy through copyBossRecord(), and
 * setBossNameLabel() reads the name from that copy.
 */
#pragma once

#include "Classes/shell/ui/SideScreen.h"

/// The boss that the player fights next, which a video trades for another.
class BossLayer : public SideScreen {
public:
    static constexpr int REWARD_KIND_COUNT = 3;

    BossLayer() : SideScreen(LAYER_BOSS, Edge::Bottom) {}
    static BossLayer* create() { return createScreen<BossLayer>(); }

    Sprite* m_pWinLine = nullptr;
    TextLabel* m_pBossNameLabel = nullptr;
    Sprite* m_pBossSprite = nullptr;
    SpriteBatch* m_pLightBatch = nullptr;
    ParticleEffect* m_pBossParticle = nullptr;
    SpriteBatch* m_pRankBatch = nullptr;
    TextLabel* m_pHpTextLabel = nullptr;
    Sprite* m_pHpBarBg = nullptr;
    Sprite* m_pHpBar = nullptr;
    TextLabel* m_pHpLabel = nullptr;
    TextLabel* m_pRewardTextLabel = nullptr;
    Sprite* m_pRewardIcon[REWARD_KIND_COUNT] = {}; ///< only gems have one
    TextLabel* m_pRewardLabel = nullptr;
    Sprite* m_pChangeBtn = nullptr;
    TextLabel* m_pChangeLabel = nullptr;
    int m_nBreathDir = 0;

    // The record of the boss that is shown.
    int m_nBossRank = 0;
    int m_nBossMaxHp = 0;
    std::string m_sBossFileName;
    int m_nBossRewardType = BOSS_REWARD_NUT;
    int m_nBossReward = 0;
    std::string m_sBossName;
    bool m_bBossFly = false;

private:
    // The record has to be in the fields before a setter that reads them can show anything but the
    // defaults.
    void initData() override { copyBossRecord(); }
    void initImg() override;
    void copyBossRecord();
    void setBossRank();
    void setBossHp();
    void setRewardLabel();
    // Needs the label built and the record copied first: until then the pointer is null and the
    // name empty.
    void setBossNameLabel() { m_pBossNameLabel->setText(m_sBossName); }
    void setBossSprite();
    void changeBoss();

    void openActionEnd() override;
    void mainRoop(float dt) override;
    void roopPopup();

    bool takesTouches() const override;
    void touchDown(const Touch& touch) override;
};
