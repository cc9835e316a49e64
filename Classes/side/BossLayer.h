#pragma once

#include "Classes/shell/ui/SideScreen.h"

class BossLayer : public SideScreen {
public:
    BossLayer() : SideScreen(LAYER_BOSS, Edge::Bottom) {}
    static BossLayer* create() { return createScreen<BossLayer>(); }
};
