#pragma once

#include "Classes/battle/BUiClass.h"
#include "Classes/battle/BattleIconClass.h"
#include "Classes/battle/BossClass.h"
#include "Classes/battle/EffClass.h"
#include "Classes/battle/NumberClass.h"
#include "Classes/battle/ShellClass.h"
#include "Classes/battle/TimeGageClass.h"
#include "Classes/shell/ui/SceneScreen.h"

class ResultLayer;

/// The battle. It owns the seven pieces, takes the presses, and pays out when the battle is over.
class AtkModeScene : public SceneScreen {
public:
    static constexpr int PAUSE_SLOT = LANE_COUNT;

    AtkModeScene();
    static Scene* createScene();
    static AtkModeScene* create() { return createScreen<AtkModeScene>(); }
    void release() override;

    /// The buttons of lanes 0 and 1 take the look of their front icons.
    void setBtnType() { showFronts(0); }
    /// Those of lanes 2 and 3.
    void setBtnType4() { showFronts(2); }

    /// The buttons' auras grow with the fever charge.
    void setBtnEff1(float scale);
    void startFever();
    void endFever();

    Sprite* m_pPressedBtn[LANE_COUNT] = {};
    /// A finger for each lane and one for PAUSE_SLOT, in place of the single one that other screens follow.
    int m_nTouchId[LANE_COUNT + 1] = {NO_TOUCH, NO_TOUCH, NO_TOUCH, NO_TOUCH, NO_TOUCH};
    Sprite* m_pPressedPause = nullptr;

    Sprite* m_pBg = nullptr;
    Sprite* m_pLaneBtn[LANE_COUNT] = {}; ///< left to right; null for a lane that is not in use
    ParticleEffect* m_pBtnEff[LANE_COUNT] = {};
    Sprite* m_pPauseBtn = nullptr;
    Sprite* m_pFeverBack = nullptr;

    std::unique_ptr<BattleIconClass> m_pBattleIcon;
    std::unique_ptr<ShellClass> m_pShell;
    std::unique_ptr<NumberClass> m_pNumber;
    std::unique_ptr<TimeGageClass> m_pTimeGage;
    std::unique_ptr<BossClass> m_pBoss;
    std::unique_ptr<EffClass> m_pEff;
    std::unique_ptr<BUiClass> m_pBUi;
    ResultLayer* m_pResultLayer = nullptr;

    bool m_bGameOver = false;
    int m_nRewardNut = 0;
    bool m_bRunning = false; ///< from the first lane press, and again from the first after a pause

    // Fixed for the whole battle. The floats are percentages.
    int m_nAtkPower = 0;
    float m_fCritical = 0;
    float m_fBombTimeCut = 0;
    float m_fTimeDrainCut = 0;
    float m_fAssistRate = 0;
    int m_nAssistPower = 0;
    std::string m_sBossImage;

    int m_nFeverHit = 0; ///< presses in the fever that runs
    bool m_bPaused = false;
    float m_fStartMultiple = 1; ///< a boost that ends during the battle still pays

private:
    /// In the order in which they are set up, which decides what is drawn over what at equal z.
    void forEachPart(auto step);

    void init() override;
    void initData() override;
    void initImg() override;
    void initSound() override;
    void setGameData();
    void addLaneButtons();

    void mainRoop(float dt) override;
    void roopPopup();
    void roopTutorial();
    void roopEndResult();
    void onResultLayer();
    void saveEndGame();

    void play_Pause();
    void play_Resum() { m_bPaused = false; }
    void doNotification(const std::string& text);
    void backKeyReleased() override;

    bool takesTouches() const override;
    bool isTouchInside(const Node* node, const Touch& touch) const override;
    void touchesBegan(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override;
    void touchDown(const Touch& touch) override;
    bool hold(int slot, Sprite* button, const Touch& touch);
    void pressLane(int lane);
    /// Frees the button that the touch holds, and says whether that was the pause button.
    bool letGo(const Touch& touch);
    void showFronts(int firstLane);
};
