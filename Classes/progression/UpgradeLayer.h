#pragma once

#include "Classes/shell/ui/SideScreen.h"

/// The panel that raises the creature or one gear kind. At the top level of a stage or a rank it offers the
/// next one instead of a level.
///
/// UpgradeLayer.cpp has the layout, the labels and the views; UpgradeAttempt.cpp the touches and the attempts.
class UpgradeLayer : public SideScreen {
public:
    /// For the target in m_nUpgradeType of the player state.
    UpgradeLayer();
    static UpgradeLayer* create() { return createScreen<UpgradeLayer>(); }

    void openLeftLayer() { slideIn(Edge::Right); }
    void closeRightLayer() { slideOut(Edge::Right); }
    /// What the back button does.
    void close();
    /// Leaves a shown result, and the panel too if nothing is left to raise.
    void resultOkBtn();
    /// The next level-up's chance, in percent.
    float getUpgreadeRate() const;

    Sprite* m_pDim = nullptr; ///< darkens the lobby during an attempt
    Sprite* m_pBottomLine = nullptr;
    TextLabel* m_pLevelTextLabel = nullptr;
    TextLabel* m_pLevelLabel = nullptr;
    Sprite* m_pItemSprite = nullptr;
    SpriteBatch* m_pLightBatch = nullptr;
    ParticleEffect* m_pItemParticle1 = nullptr;
    ParticleEffect* m_pItemParticle2 = nullptr;
    ParticleEffect* m_pUpgradingParticle = nullptr;

    // A row reads "current, arrow, next", and after a success its result alone.
    TextLabel* m_pValueTextLabel = nullptr;
    TextLabel* m_pValueLabel = nullptr;
    TextLabel* m_pValueResultLabel = nullptr;
    SpriteBatch* m_pArrowBatch = nullptr;
    Sprite* m_pValueArrow = nullptr;
    TextLabel* m_pNextValueLabel = nullptr;

    TextLabel* m_pRateTextLabel = nullptr;
    TextLabel* m_pRateLabel = nullptr;
    Sprite* m_pNutIcon = nullptr;
    TextLabel* m_pPriceLabel = nullptr;
    Sprite* m_pUpgradeBtn = nullptr;
    TextLabel* m_pUpgradeLabel = nullptr;
    Sprite* m_pUpSelectBtn = nullptr;
    TextLabel* m_pUpSelectLabel = nullptr;

    TextLabel* m_pEvLevelTextLabel = nullptr;
    TextLabel* m_pEvLevelLabel = nullptr;
    TextLabel* m_pEvNextLevelLabel = nullptr;
    TextLabel* m_pEvLevelResultLabel = nullptr;
    TextLabel* m_pEvPowerTextLabel = nullptr;
    TextLabel* m_pEvPowerLabel = nullptr;
    TextLabel* m_pEvNextPowerLabel = nullptr;
    TextLabel* m_pEvPowerResultLabel = nullptr;
    Sprite* m_pEvLevelArrow = nullptr;
    Sprite* m_pEvPowerArrow = nullptr;
    ParticleEffect* m_pEvolutionParticle = nullptr;
    Sprite* m_pTutoHand = nullptr;
    TextLabel* m_pNameLabel = nullptr;
    TextLabel* m_pNextNameLabel = nullptr;
    TextLabel* m_pNameResultLabel = nullptr;
    Sprite* m_pNameArrow = nullptr;

    TextLabel* m_pResultLabel = nullptr;
    Sprite* m_pOkBtn = nullptr;
    TextLabel* m_pOkLabel = nullptr;
    Sprite* m_pShareBtn = nullptr;
    TextLabel* m_pShareLabel = nullptr;
    Sprite* m_pPrevItem = nullptr; ///< the replaced picture while it fades

    bool m_bUpgrading = false; ///< from the start of an attempt until its result is dismissed
    const int m_nType;         ///< a gear kind or UPGRADE_CREATURE
    bool m_bUpSelect = false;  ///< "Until succeed"
    const float m_fItemScale;
    bool m_bEvolution = false; ///< the next stage or rank is on offer
    // The sub-option that the last rank-up has added.
    int m_nNewSubType = 0;
    int m_nNewSubLevel = 0;
    float m_fNewSubValue = 0;
    bool m_bCapture = false;

private:
    /// How far an attempt has come. Bits, so that a set of them is a number.
    enum Phase { IDLE = 1, PULSING = 2, FAILED = 4, SUCCEEDED = 8 };

    struct Pulse {
        float seconds; ///< to swell, and as long to shrink
        int beats;
        const char* sound;
    };
    static constexpr Pulse LEVEL_PULSE{0.1f, 1, SOUND_SHORT_ATTEMPT};
    static constexpr Pulse TIER_PULSE{0.2f, 5, SOUND_LONG_ATTEMPT};

    bool isCreature() const { return m_nType == UPGRADE_CREATURE; }
    int level() const;
    int maxLevel() const;
    /// The creature's stage or the gear's rank.
    int tier() const;
    bool hasNextTier() const;
    /// The creature's power or the gear's ability.
    float valueAt(int tier, int level) const;
    const char* nameAt(int tier) const;
    int levelPrice() const;
    bool isTutorialStep() const;

    void initData() override;
    void initImg() override;
    void addFigure(Vec2 home);
    Sprite* addItem(int tier, Vec2 position);
    void addNameRow(Vec2 win);
    void addValueRow(Vec2 row);
    void addEvolutionRows(Vec2 power, Vec2 level);
    void addControls(Vec2 win);
    /// Where the picture stands during an attempt.
    static Vec2 itemRest();
    void hoverItem();
    void addBurst();

    void setLevelLabel();
    void setPlusNumLabel();
    void setPriceLabel() { showPrice(levelPrice()); }
    void setUpRateLabel() { showRate(TEXT_LEVEL_UP_RATE, getUpgreadeRate()); }
    void setUpSelectBtn() { showFrame(m_pUpSelectBtn, m_bUpSelect ? 1 : 0); }
    void setEvLabel();
    void showPrice(int price);
    void showRate(int captionSlot, float rate);

    /// Shows the nodes that the current view has in this phase, and hides the others.
    void showPhase(Phase phase);
    void showResultButtons(bool shown);
    /// The title and the upgrade button, which stands `buttonHeight` above the window's centre.
    void setOffer(int slot, float buttonHeight);
    void setEvolution();
    void endEvolution();
    void endPartsUpgrade() { endEvolution(); }
    void resetUpgrade();

    void closeActionEnd() override;
    void mainRoop(float /*dt*/) override { roopPopup(); }
    void roopPopup();

    bool takesTouches() const override;
    void touchDown(const Touch& touch) override;
    void pressUpgradeButton(const Touch& touch);
    void pressResultButtons(const Touch& touch);

    void startUpgrade();
    /// Pays and starts the pulse; false, and nothing changes, when the gems are short.
    bool payAndPulse(int price, const Pulse& pulse);
    /// A level-up, or its retry.
    bool reUpgrade();
    /// A rank-up, or its retry.
    bool rePartsUpgrade();
    void upgradeActionEnd();
    void advanceTutorial();

    void levelUp();
    void evolve();
    void rankUp();
    void fail();
    /// The old picture bursts and leaves that of `newTier`.
    void replaceItem(int newTier, void (UpgradeLayer::*end)(Node*));
    void showCaption(int slot, Color color, float seconds);
    void showNewValues();

    void successActionEnd(Node* oldItem);
    void successEvActionEnd(Node* oldItem) { successActionEnd(oldItem); }
    void successPartsUpgradeActionEnd(Node* oldItem);
    void failActionEnd() { endShake(&UpgradeLayer::reUpgrade); }
    void failPartsActionEnd() { endShake(&UpgradeLayer::rePartsUpgrade); }
    void endShake(bool (UpgradeLayer::*retry)());
};
