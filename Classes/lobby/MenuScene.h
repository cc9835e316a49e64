#pragma once

#include "Classes/shell/ui/SceneScreen.h"

class BossLayer;
class DicLayer;
class MedalLayer;
class MenuLayer;
class OptLayer;
class PartsLayer;
class ShopLayer;
class SideScreen;
class UpgradeLayer;

/// The lobby: the top bar, the timers, and the hub that shows one side screen at a time in place of the
/// main panel. Side screens are built when first opened and kept until what they show is out of date.
class MenuScene : public SceneScreen {
public:
    MenuScene();
    static Scene* createScene();
    static MenuScene* create() { return createScreen<MenuScene>(); }
    void release() override;

    /// A gear kind's ability with its sub-options and its base, or for UPGRADE_CREATURE the power.
    static float getTotalValue(int kind);
    /// Sets the stamina to its maximum and saves it.
    static void refillStamina();

    void setNutLabel();
    void setIcon1Label();
    void setIcon1TimeLabel();
    void setIcon2Label();

    void openLayer(int code);
    void closeLayer();
    void openPartsUpgradeLayer(int kind);
    void closePartsUpgradeLayer();
    void changeLanguage();
    void changeEff(bool on);

    /// Forgets a cached side screen, so that it is built afresh when it is next opened.
    template <class T>
    static void drop(T*& screen)
    {
        if (screen)
            screen->release();
        discard(screen);
    }

    Sprite* m_pBg = nullptr;
    Sprite* m_pNutIcon = nullptr;
    TextLabel* m_pNutLabel = nullptr;
    Sprite* m_pIcon1 = nullptr; ///< the gem multiplier
    Sprite* m_pIcon2 = nullptr; ///< the necklace bonus
    TextLabel* m_pIcon1Label = nullptr;
    TextLabel* m_pIcon2Label = nullptr;
    TextLabel* m_pIcon1TimeLabel = nullptr;
    MenuLayer* m_pMenuLayer = nullptr;
    UpgradeLayer* m_pUpgradeLayer = nullptr;
    MedalLayer* m_pMedalLayer = nullptr;
    BossLayer* m_pBossLayer = nullptr;
    ShopLayer* m_pShopLayer = nullptr;
    OptLayer* m_pOptLayer = nullptr;
    PartsLayer* m_pPartsLayer = nullptr;
    DicLayer* m_pDicLayer = nullptr;
    /// Changes at the start of a slide, where a screen's m_bOpen changes at its end.
    int m_nLayerType = LAYER_NONE;
    bool m_bPartsUpgrade = false; ///< a gear's upgrade panel stands in for the gear screen
    UpgradeLayer* m_pPartsUpgradeLayer[PARTS_COUNT] = {};

private:
    void init() override;
    void initData() override { grantTutorialGems(); }
    void initImg() override;
    void initSound() override;
    void mainRoop(float dt) override;
    void roopTimers(float dt);
    void roopNut();
    void roopPopup() { roopExitPopup(); }
    void leaving() override { g_Sound->stopBGM(); }
    static void grantTutorialGems();

    bool takesTouches() const override { return !isLeaving() && !g_GData->m_bPopupOpen; }
    void backKeyReleased() override;
    void backOutOfParts();

    /// Builds it when it is not cached. Null for a code without a screen.
    SideScreen* sideScreen(int code);
    template <class T>
    T* cached(T*& screen, int z);
    void refreshPartsLayer();
    /// A change of language or of the effects option comes from the options, which stay; the bestiary
    /// shows no effects.
    enum class SideScreens { ALL, ALL_BUT_OPTIONS, WITH_EFFECTS };
    void dropSideScreens(SideScreens which);
    void bgMoveLeft();
    void bgMoveRight();
    void bgRemove();
};

/// The lobby while there is one, else null.
extern MenuScene* g_menuScene;
