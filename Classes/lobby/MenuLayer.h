#pragma once

#include "Classes/shell/ui/SlidingScreen.h"

constexpr int BATTLE_BTN_READY = 0;
constexpr int BATTLE_BTN_POISONED = 1;
constexpr int BATTLE_BTN_RESTING = 2;

/// The lobby's main panel: the creature with its records, power and stamina, the two battle buttons, and
/// the buttons that open the side screens.
class MenuLayer : public SlidingScreen {
public:
    static constexpr int MENU_BTN_COUNT = LAYER_OPT; ///< button i opens layer code i
    static constexpr int SUB_BTN_COUNT = LAYER_NONE - LAYER_OPT;

    static MenuLayer* create() { return createScreen<MenuLayer>(); }

    void openDownLayer() { slideIn(Edge::Top); }
    void closeDownLayer() { slideOut(Edge::Top); }
    void openLeftLayer() { slideIn(Edge::Right); }
    void closeRightLayer() { slideOut(Edge::Right); }

    /// The power, with its achievements and its board.
    void setPlusNumLabel();
    void setBossNew();
    /// With `drop`, a badge that is on also drops its cached screen, which has something new to show.
    void setPartsNew(bool drop);
    void setDicNew(bool drop);
    void setUpMenuMax();
    void setCharSprite();
    void changeLanguage();
    void changeEff(bool on);

    void setBattleBtn();
    void setBattleBtnTime();
    // What the two videos grant.
    void setEnergyTime();
    void setStopTime();

    Sprite* m_pNormalBtn = nullptr;
    TextLabel* m_pNormalLabel = nullptr;
    TextLabel* m_pNormalModeLabel = nullptr;
    TextLabel* m_pBattleTimeLabel = nullptr;
    Sprite* m_pHardBtn = nullptr;
    TextLabel* m_pHardLabel = nullptr;
    TextLabel* m_pHardModeLabel = nullptr;
    Sprite* m_pMenuBtn[MENU_BTN_COUNT] = {};
    TextLabel* m_pMenuLabel[MENU_BTN_COUNT] = {};
    Sprite* m_pSubBtn[SUB_BTN_COUNT] = {};
    Sprite* m_pSubBtnBg = nullptr;
    Sprite* m_pBossNew = nullptr;
    TextLabel* m_pBossNewLabel = nullptr;
    Sprite* m_pPartsNew = nullptr;
    TextLabel* m_pPartsNewLabel = nullptr;
    Sprite* m_pDicNew = nullptr;
    TextLabel* m_pDicNewLabel = nullptr;
    Sprite* m_pPowerInfoBg = nullptr;
    TextLabel* m_pBestRecordTextLabel = nullptr;
    TextLabel* m_pBestRecordLabel = nullptr;
    TextLabel* m_pAccuracyTextLabel = nullptr;
    TextLabel* m_pAccuracyLabel = nullptr;
    TextLabel* m_pAtkCountTextLabel = nullptr;
    TextLabel* m_pAtkCountLabel = nullptr;
    Sprite* m_pInsignia = nullptr;
    TextLabel* m_pComboLabel = nullptr;
    TextLabel* m_pComboTextLabel = nullptr;
    Sprite* m_pCharSprite = nullptr;
    SpriteBatch* m_pLightBatch = nullptr;
    ParticleEffect* m_pCharParticle1 = nullptr;
    ParticleEffect* m_pCharParticle2 = nullptr;
    TextLabel* m_pPowerLabel = nullptr;
    TextLabel* m_pPowerTextLabel = nullptr;
    TextLabel* m_pStaminaTextLabel = nullptr;
    TextLabel* m_pStaminaLabel = nullptr;
    Sprite* m_pStaminaBarBg = nullptr;
    Sprite* m_pStaminaBar = nullptr;
    Sprite* m_pTutoHand = nullptr;
    int m_nBattleBtnState = BATTLE_BTN_READY;
    int m_nCharAni = 0;

private:
    void initData() override { m_bOpen = true; }
    void initImg() override;
    void addBattleButtons();
    void addMenuButtons();
    void addBadges();
    Sprite* addCreature(Vec2 position, Vec2 anchor);
    void addRecords(Vec2 plate);
    void addPowerAndStamina(Vec2 power);
    // Keep what stands near the edges on a narrow screen.
    void placeRecordColumn();
    void placeMenuCaptions();

    void mainRoop(float dt) override;
    void roopPopup();
    void roopCharAni();
    void roopStamina();
    /// The best score.
    void setPowerLabel();
    void setAccuracyLabel();
    void setBestAtkCountLabel();
    void setComboLabel();
    void setEnergyGage();

    bool takesTouches() const override;
    void touchDown(const Touch& touch) override;
    void touchDownInTutorial(const Touch& touch);
    void onBattleButton(int mode);
    void startBattle(int mode);
};
