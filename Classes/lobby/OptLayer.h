#pragma once

#include "Classes/shell/ui/SideScreen.h"

// The tags of the four buttons.
constexpr int OPT_BTN_LANGUAGE = 0;
constexpr int OPT_BTN_SOUND_TYPE = 1;
constexpr int OPT_BTN_CONTACT = 2;
constexpr int OPT_BTN_MORE_GAMES = 3;
constexpr int OPT_BTN_COUNT = 4;

/// The options. It is the one side screen that is never dropped, since it is from here that the others are.
class OptLayer : public SideScreen {
public:
    OptLayer() : SideScreen(LAYER_OPT, Edge::Left) {}
    static OptLayer* create() { return createScreen<OptLayer>(); }

    TextLabel* m_pOptLabel[OPT_COUNT] = {};
    SpriteBatch* m_pOnOffBatch = nullptr; ///< the switches, tagged with their option
    SpriteBatch* m_pBtnBatch = nullptr;
    TextLabel* m_pBtnLabel[OPT_BTN_COUNT] = {};
    TextLabel* m_pResetLabel = nullptr;
    Sprite* m_pResetBtn = nullptr; ///< the unseen touch area of m_pResetLabel
    TextLabel* m_pVerLabel = nullptr;
    TextLabel* m_pVerNumLabel = nullptr;

private:
    void initImg() override;
    /// Everything that is in the current language, in place of what was there.
    void addTexts();
    void setOnOffBtn(int index);
    void mainRoop(float /*dt*/) override { roopPopup(); }
    void roopPopup();
    void changeLanguage();
    void resetGame();

    void touchDown(const Touch& touch) override;
    void onSwitch(int index);
    void onButton(int tag);
};
