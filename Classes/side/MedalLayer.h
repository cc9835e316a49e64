#pragma once

#include "Classes/shell/ui/SideScreen.h"

class MedalLayer : public SideScreen {
public:
    MedalLayer() : SideScreen(LAYER_MEDAL, Edge::Bottom) {}
    static MedalLayer* create() { return createScreen<MedalLayer>(); }
};
