#pragma once

#include "tests/support/Game.h"

#include <gmock/gmock.h>

/// A player who is past the tutorials. A test shapes g_GData and then enters.
class Lobby : public testing::Test, protected Game {
protected:
    static constexpr Vec2 NORMAL_BUTTON{280, 510};
    static constexpr Vec2 HARD_BUTTON{800, 510};
    static constexpr int SLIDE_FRAMES = 15;

    Lobby() { skipTutorials(); }

    void enter()
    {
        lobby = toLobby();
        panel = lobby->m_pMenuLayer;
    }

    /// By the back key, and until the main panel is in place again.
    void closeSideScreen()
    {
        back();
        stepUntil([this] { return panel->m_bOpen; }, SLIDE_FRAMES);
    }

    MenuScene* lobby = nullptr;
    MenuLayer* panel = nullptr;
};
