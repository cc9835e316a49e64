#pragma once

#include "Classes/shell/ui/SideScreen.h"

class PartsLayer : public SideScreen {
public:
    PartsLayer() : SideScreen(LAYER_PARTS, Edge::Bottom) {}
    static PartsLayer* create() { return createScreen<PartsLayer>(); }
    void closeLeftLayer() { slideOut(Edge::Left); }
    void openRightLayer() { slideIn(Edge::Left); }
    void setPartsUpLabel() {}
    void setInfoLabel() {}
    void setPartsParticle() {}
    void setAvataParticle() {}
    void closeInfo() {}
    Node* m_pPartsInfoLayer = nullptr;
};
