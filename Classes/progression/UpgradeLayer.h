#pragma once

#include "Classes/shell/ui/SideScreen.h"

class UpgradeLayer : public SideScreen {
public:
    UpgradeLayer() : SideScreen(LAYER_UPGRADE, Edge::Bottom) {}
    static UpgradeLayer* create() { return createScreen<UpgradeLayer>(); }
    void openLeftLayer() { slideIn(Edge::Right); }
    void closeRightLayer() { slideOut(Edge::Right); }
    void resultOkBtn() {}
    void initImg() override
    {
        addWindow();
        addBackButton(3);
    }
    Sprite* m_pOkBtn = nullptr;
    Sprite* m_pTutoHand = nullptr;
};
