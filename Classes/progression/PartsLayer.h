#pragma once

#include "Classes/shell/ui/SideScreen.h"

class PartsInfoLayer;

/// The gear screen: the six gear kinds around the avatar, the creature, and what they add up to, under the
/// player's nickname. PartsNickName.cpp has the nickname and its dialog.
class PartsLayer : public SideScreen {
public:
    PartsLayer() : SideScreen(LAYER_PARTS, Edge::Bottom) {}
    static PartsLayer* create() { return createScreen<PartsLayer>(); }

    // It makes way for a gear's upgrade panel, and comes back.
    void closeLeftLayer() { slideOut(Edge::Left); }
    void openRightLayer() { slideIn(Edge::Left); }

    /// The levels.
    void setPartsUpLabel();
    void setPartsParticle();
    void setAvataParticle();
    /// Rebuilds all six pictures, whichever kind has changed.
    void setPartsSprite(int kind);
    void setCharSprite();
    /// The power and the abilities, with their achievements.
    void setInfoLabel();

    void onInfo(int kind);
    /// Removes the details layer, if one is open, and the dimmer behind it.
    void closeInfo();

    Sprite* m_pDim = nullptr; ///< behind the details layer
    Sprite* m_pHelpBtn = nullptr;
    Sprite* m_pWinLine = nullptr;
    TextLabel* m_pNickNameLabel = nullptr;
    Sprite* m_pAvata = nullptr;
    ParticleEffect* m_pAvataParticle = nullptr;
    SpriteBatch* m_pPartsBgBatch = nullptr;
    Sprite* m_pPartsSprite[PARTS_COUNT] = {};
    Sprite* m_pCharSprite = nullptr;
    ParticleEffect* m_pPartsParticle[PARTS_COUNT] = {};
    TextLabel* m_pPartsNameLabel[PARTS_COUNT] = {};
    TextLabel* m_pCreatureLabel = nullptr;
    TextLabel* m_pPartsLvLabel[PARTS_COUNT] = {};
    TextLabel* m_pCharLvLabel = nullptr;
    TextLabel* m_pPartsLvNumLabel[PARTS_COUNT] = {};
    TextLabel* m_pCharLvNumLabel = nullptr;
    Sprite* m_pTutoHand = nullptr;
    TextLabel* m_pPowerLabel = nullptr;
    TextLabel* m_pPowerNumLabel = nullptr;
    PartsInfoLayer* m_pPartsInfoLayer = nullptr;
    TextLabel* m_pInfoNameLabel[PARTS_COUNT] = {};
    TextLabel* m_pInfoNumLabel[PARTS_COUNT] = {};

    Sprite* m_pNickDim = nullptr;
    Sprite* m_pNickNameBtn = nullptr;
    Sprite* m_pNickWin = nullptr;
    TextLabel* m_pNickTitleLabel = nullptr;
    TextLabel* m_pNickMsgLabel = nullptr;
    Sprite* m_pNickInputBox = nullptr; ///< visible exactly while the dialog is open
    Sprite* m_pNickCloseBtn = nullptr;
    Sprite* m_pNickInputBtn = nullptr;
    TextLabel* m_pNickCloseLabel = nullptr;
    TextLabel* m_pNickInputLabel = nullptr;
    TextEntry* m_pNickTextField = nullptr;

    // Breathing phases.
    int m_nAvataAni = 0;
    int m_nCharAni = 0;

private:
    enum Z {
        Z_WINDOW,
        Z_BUTTON,
        Z_AVATAR_GLOW,
        Z_AVATAR,
        Z_LINE,
        Z_TEXT,
        Z_SLOT,
        Z_SLOT_GLOW,
        Z_PICTURE,
        Z_SLOT_TEXT = 10,
        Z_RENAME,
        Z_DIMMER,
        Z_DETAILS,
        Z_HAND,
        Z_RING,
        Z_NICK_DIMMER,
        Z_NICK_WINDOW,
        Z_NICK_CONTENT,
        Z_NICK_TEXT,
    };

    void initData() override;
    void initImg() override;
    void addSlots();
    void placePartsSprite(int kind);
    void addTotals();

    void openActionEnd() override;
    void closeActionEnd() override;
    void mainRoop(float dt) override;
    void roopPopup();
    void openHelp();

    bool takesTouches() const override;
    void touchDown(const Touch& touch) override;
    /// Whatever was pressed, and also when the tutorial has ended on another screen meanwhile.
    void touchUp() override { discard(m_pTutoHand); }
    bool pressSlot(const Touch& touch, int kind);

    void addNickName(Vec2 position);
    void addNickNameDialog();
    void showNickNameDialog(bool shown);
    void touchDownInNickNameDialog(const Touch& touch);
    void setNickName();
    void onNickName();
    void closeNickName();
    void saveNickName();
};
