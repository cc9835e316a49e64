#pragma once

#include "Classes/shell/ui/Screen.h"

class PartsLayer;

/// The details of one gear kind, over the gear screen: its rank, its ability and its sub-options, each of
/// which a video re-rolls. It is built for one showing.
class PartsInfoLayer : public Screen {
public:
    /// For the kind in m_nInfoParts of the player state.
    static PartsInfoLayer* create() { return createScreen<PartsInfoLayer>(); }
    void release() override;

    /// A video has been watched: its slot is re-rolled after `frames`. Nothing if this layer asked for none.
    void grantChange(int frames);

    bool m_bOpen = false; ///< the pop-in has ended
    Sprite* m_pWin = nullptr;
    SpriteBatch* m_pLineBatch = nullptr;
    Sprite* m_pBottomLine = nullptr;
    TextLabel* m_pTitleLabel = nullptr;
    Sprite* m_pInfoBox = nullptr;
    Sprite* m_pPartsSprite = nullptr;
    ParticleEffect* m_pPartsParticle = nullptr;
    TextLabel* m_pNameLabel = nullptr;
    TextLabel* m_pLevelTextLabel = nullptr;
    TextLabel* m_pLevelLabel = nullptr;
    TextLabel* m_pMaxLevelLabel = nullptr;
    SpriteBatch* m_pRankBatch = nullptr;
    TextLabel* m_pMainTitleLabel = nullptr;
    TextLabel* m_pSubTitleLabel = nullptr;
    TextLabel* m_pMainNameLabel = nullptr;
    TextLabel* m_pMainValueLabel = nullptr;
    SpriteBatch* m_pRefreshBatch = nullptr;
    Sprite* m_pRefreshBtn[PARTS_SUB_SLOT_COUNT] = {}; ///< tagged 1 in a filled row and 0 in an empty one
    TextLabel* m_pSubNameLabel[PARTS_SUB_SLOT_COUNT] = {};
    TextLabel* m_pSubValueLabel[PARTS_SUB_SLOT_COUNT] = {};
    Sprite* m_pCloseBtn = nullptr;
    TextLabel* m_pCloseLabel = nullptr;
    Sprite* m_pLevelUpBtn = nullptr;
    TextLabel* m_pLevelUpLabel = nullptr;
    Sprite* m_pTutoHand = nullptr;
    int m_nPartsType = 0;
    int m_nCurRank = 0;
    int m_nCurLevel = 0;
    int m_nSubSlot = 0; ///< the one whose offer was opened last

private:
    PartsLayer* gearScreen() const;
    bool isInTutorial() const { return m_pTutoHand && g_GData->m_nTutoStep == TUTO_GEAR; }

    void initData() override;
    void initImg() override;
    void addGear(Vec2 box);
    void addAbilities();
    void addButtons(Vec2 win);
    void setPartsSub();
    void setPartsParticle();

    void mainRoop(float dt) override;
    void roopPopup();
    void offerChange(int slot);
    void changeSubOpt();

    bool takesTouches() const override;
    bool tracksMisses() const override { return false; }
    void touchesBegan(Touches touches) override;
    void touchDown(const Touch& touch) override;
    void pressLevelUpButton(const Touch& touch);

    // The player can open further offers before a video ends and while its re-roll counts down.
    std::optional<int> m_askedSlot;
    std::optional<int> m_grantedSlot;
};
