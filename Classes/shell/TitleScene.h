/*
 * Declares the title screen, whose progress is held in m_nLogoStep. The step runs through LogoStep
 * in order, and touches and the back key are ignored until it reaches LOGO_DONE.
 */
#pragma once

#include "Classes/shell/ui/SceneScreen.h"

/// The splash with the mascot, then the key art with the start button.
class TitleScene : public SceneScreen {
public:
    // The logo's action ends LOGO_POP_IN and its fade ends LOGO_FADE; the two steps between them
    // are advanced by roopLogo.
    enum LogoStep { LOGO_POP_IN, LOGO_STRIP, LOGO_STRIP_END, LOGO_FADE, LOGO_DONE };

    TitleScene();
    static Scene* createScene();
    static TitleScene* create() { return createScreen<TitleScene>(); }

    Sprite* m_pBg = nullptr;
    Sprite* m_pStartBtn = nullptr;
    TextLabel* m_pStartLabel = nullptr;
    TextLabel* m_pCautionLabel = nullptr;
    Sprite* m_pSplashBg = nullptr;
    Sprite* m_pLogo = nullptr;
    Sprite* m_pLogoAni = nullptr;
    int m_nLogoStep = LOGO_POP_IN;
    int m_nLogoFrame = 0;
    int m_nLogoCount = 0;

private:
    void init() override;
    void initData() override;
    void initImg() override;
    void initSound() override;
    void mainRoop(float dt) override;
    void roopPopup() { roopExitPopup(); }
    void roopLogo();
    void logoStartEnd();
    void logoAllEnd();
    void leaving() override;

    // Leaves popups out of account: touches need the further test below, while the back key has to
    // work with a popup open.
    bool takesInput() const { return !isLeaving() && m_nLogoStep == LOGO_DONE; }
    bool takesTouches() const override { return takesInput() && !g_GData->m_bPopupOpen; }
    void touchDown(const Touch& touch) override;
    void backKeyReleased() override;
};
