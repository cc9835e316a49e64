#pragma once

#include "Classes/shell/ui/SideScreen.h"

/// The relics, on a tab for each kind. Under the grid stands either the tab's summed bonus or the item
/// view of the selected relic, where it is bought.
class MedalLayer : public SideScreen {
public:
    static constexpr int NONE = -1;

    MedalLayer() : SideScreen(LAYER_MEDAL, Edge::Bottom) {}
    static MedalLayer* create() { return createScreen<MedalLayer>(); }

    void openLayer() override;

    Sprite* m_pWinLine = nullptr;
    SpriteBatch* m_pItemBatch[MEDAL_KIND_COUNT] = {}; ///< the boxes, tagged with their relic's index
    Sprite* m_pItemSprite[MEDAL_KIND_COUNT][MEDAL_COUNT] = {};
    Sprite* m_pTabBtn[MEDAL_KIND_COUNT] = {};
    TextLabel* m_pTabLabel[MEDAL_KIND_COUNT] = {};
    TextLabel* m_pSumNameLabel = nullptr;
    TextLabel* m_pSumValueLabel = nullptr;
    Sprite* m_pViewBox = nullptr;
    Sprite* m_pViewItem = nullptr;
    TextLabel* m_pViewNameLabel = nullptr;
    TextLabel* m_pViewValueLabel = nullptr;
    Sprite* m_pViewNutIcon = nullptr;
    TextLabel* m_pViewPriceLabel = nullptr;
    Sprite* m_pBuyBtn = nullptr;
    TextLabel* m_pBuyLabel = nullptr;
    TextLabel* m_pViewEventLabel = nullptr; ///< in place of the price of a relic that is not sold
    int m_nMedalPage = NONE;                ///< the kind whose tab is shown
    int m_nSelectMedal = NONE;

private:
    void initImg() override;
    void addGrid(Vec2 win);
    void addItemView(Vec2 box);
    void setItem(int kind, int index);
    void setBuyBtn();
    void setMedalPage(int page);
    void setSumValue(int page);
    void selectMedal(int index);
    void noSelectMadal();
    /// False when the gems are short.
    bool buyMedal();

    void closeActionEnd() override;
    void mainRoop(float /*dt*/) override { roopPopup(); }
    void roopPopup();

    /// Also under a dialog, but for the back button.
    bool takesTouches() const override { return isCurrent(); }
    bool isTouchInside(const Node* node, const Touch& touch) const override;
    void touchDown(const Touch& touch) override;
    void onTab(int page);
    void onBuyButton();
};
