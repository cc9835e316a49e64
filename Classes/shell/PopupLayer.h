#pragma once

#include "Classes/shell/ui/Screen.h"

/// The one modal dialog. A screen fills a new one with one variant; it pops in, takes a press, pops out
/// and leaves its id and its answer in the player state's mailbox. It knows nothing of who asked.
class PopupLayer : public Screen {
public:
    static constexpr Size BUTTON_FRAME{337, 152};

    static PopupLayer* create() { return createScreen<PopupLayer>(); }

    /// The first of two buttons is the right-hand one.
    void setPopup(int id, int size, const char* text, int buttons, const char* label0, const char* label1);
    void setAdPopup(int id, int size, const char* text, bool videoReady);
    void setPopup_Language();
    void setPopup_SoundType();
    void setPopup_Ratings();
    void setPopupTutoBattle();
    void setPopupTutoParts();
    void setPopup_NewSubOption(int type, int grade, float value);
    void setPopup_ChangeSubOption(int type, int grade, float value, bool videoReady);

    bool m_bOpened = false; ///< the pop-in has ended
    Sprite* m_pWin = nullptr;
    TextLabel* m_pText = nullptr;
    Sprite* m_pBtn[2] = {}; ///< by the answer they give
    TextLabel* m_pBtnLabel[2] = {};
    TextLabel* m_pLangLabel[LANG_COUNT] = {};
    TextLabel* m_pSoundLabel[TOUCH_SOUND_COUNT] = {};
    SpriteBatch* m_pInsigniaBatch = nullptr;
    TextLabel* m_pOptName = nullptr;
    TextLabel* m_pOptValue = nullptr;
    SpriteBatch* m_pTutoIconBatch = nullptr;
    SpriteBatch* m_pTutoBtnBatch = nullptr;
    TextLabel* m_pTutoLabel[1 + 2 * PARTS_COUNT] = {};
    int m_nBtnCount = 0;
    bool m_bReady = false; ///< a variant has been built
    int m_nPopupId = 0;
    int m_nAnswer = ANSWER_NONE;
    bool m_bClosing = false;
    bool m_bVideoReady = false;
    bool m_bFirstBtnEnabled = false;

private:
    struct Button {
        const char* sheet;
        const char* label;
    };

    void initData() override { setScale(0); }
    void mainRoop(float dt) override;
    void popupClose();
    void answer(int value);

    bool takesTouches() const override { return m_bOpened && !m_bClosing; }
    bool takesRelease() const override { return true; }
    bool tracksMisses() const override { return false; }
    void touchDown(const Touch& touch) override;
    void pressOptions(const Touch& touch, std::span<TextLabel* const> options);

    /// Every variant starts here. Returns the middle of the window's bottom edge.
    Vec2 begin(int id, int size);
    /// Every variant ends in one of these two.
    void finish(std::span<const Button> buttons);
    void finish(const Button& button) { finish({&button, 1}); }
    void finishAsOffer(bool videoReady);
    void addMessage(int id, int size, const char* text);
    void addSubOption(int id, int titleSlot, int type, int grade, float value);
};
