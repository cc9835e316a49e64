#pragma once

#include "Classes/shell/ui/SlidingScreen.h"

/// A side screen of the lobby: a window with a title and a back button.
class SideScreen : public SlidingScreen {
public:
    virtual void openLayer() { slideIn(m_home); }
    void closeLayer() { slideOut(m_home); }

    Sprite* m_pWin = nullptr;
    TextLabel* m_pTitleLabel = nullptr;
    Sprite* m_pBackBtn = nullptr;

protected:
    /// `home` is the edge behind which it waits.
    SideScreen(int layerType, Edge home) : m_nLayerType(layerType), m_home(home) {}

    /// Returns the window's centre, from which the rest is placed.
    Vec2 addWindow(int z = 0);
    /// Also replaces a title that is there.
    void addTitle(int slot, int z);
    /// Its arrow points the way the screen leaves.
    void addBackButton(int z, Edge leavesTo);
    void addBackButton(int z) { addBackButton(z, m_home); }
    /// A divider across the window, `height` above its centre.
    Sprite* addLine(float height, int z);

    /// Open, and the one that the lobby shows.
    bool isCurrent() const;
    /// Current and under no dialog.
    bool takesTouches() const override;
    /// Closes the screen on release.
    bool pressBackButton(const Touch& touch, PressLook look);

private:
    int m_nLayerType;
    Edge m_home;
};
