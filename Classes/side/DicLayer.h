#pragma once

#include "Classes/shell/ui/SideScreen.h"

class DicLayer : public SideScreen {
public:
    DicLayer() : SideScreen(LAYER_DIC, Edge::Left) {}
    static DicLayer* create() { return createScreen<DicLayer>(); }
};
