#pragma once

#include "Classes/shell/ui/SideScreen.h"

class ShopLayer : public SideScreen {
public:
    ShopLayer() : SideScreen(LAYER_SHOP, Edge::Bottom) {}
    static ShopLayer* create() { return createScreen<ShopLayer>(); }
    void setShopBtn() {}
    void setAdBonus() {}
};
