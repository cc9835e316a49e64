#pragma once

#include "Classes/shell/ui/SideScreen.h"

class DicInLayer;

/// The bestiary: a window through which the grid of creatures scrolls.
class DicLayer : public SideScreen, public ScrollDelegate {
public:
    DicLayer() : SideScreen(LAYER_DIC, Edge::Left) {}
    static DicLayer* create() { return createScreen<DicLayer>(); }

    using SideScreen::isCurrent;

    DicInLayer* m_pDicInLayer = nullptr;
    ScrollView* m_pScrollView = nullptr;

private:
    void initImg() override;
    void mainRoop(float /*dt*/) override { roopPopup(); }
    void roopPopup();
    void touchDown(const Touch& touch) override;
    /// Nothing outside the view follows the grid.
    void scrolled(ScrollView& /*view*/) override {}
};
