#pragma once

#include "Classes/shell/ui/SideScreen.h"

/// The shop, whose one row trades a video for a spell of doubled gems.
class ShopLayer : public SideScreen {
public:
    ShopLayer() : SideScreen(LAYER_SHOP, Edge::Bottom) {}
    static ShopLayer* create() { return createScreen<ShopLayer>(); }

    /// On offer, or in use while any boost runs.
    void setShopBtn();
    /// What the video grants.
    void setAdBonus();

    Sprite* m_pWinLine = nullptr;
    TextLabel* m_pSubTitleLabel = nullptr;
    SpriteBatch* m_pNutBatch = nullptr; ///< tagged by row
    TextLabel* m_pMultipleLabel = nullptr;
    TextLabel* m_pMinuteLabel = nullptr;
    TextLabel* m_pMinLabel = nullptr;
    SpriteBatch* m_pBtnBatch = nullptr; ///< tagged by row
    TextLabel* m_pBtnLabel = nullptr;
    float m_fBonusMultiple = 2;
    int m_nBonusMinute = 10;

private:
    void initImg() override;
    void mainRoop(float /*dt*/) override { roopPopup(); }
    void roopPopup();
    void touchDown(const Touch& touch) override;
    void onButton();
};
