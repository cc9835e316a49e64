#pragma once

#include "Classes/shell/EntryPoints.h"
#include "Classes/side/BossLayer.h"
#include "Classes/side/DicInLayer.h"
#include "Classes/side/DicLayer.h"
#include "Classes/side/MedalLayer.h"
#include "Classes/side/ShopLayer.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// A player past the tutorials, for whom a test opens the side screens by their buttons.
class SideFixture : public testing::Test, public Game {
protected:
    static constexpr Vec2 BACK_BUTTON{965, 1470};
    static constexpr int SLIDE_STEPS = 16;

    SideFixture() { skipTutorials(); }
    void TearDown() override { EXPECT_EQ(missingLines, Lines{}); }

    /// Goes to the lobby first, unless it is there.
    void open(int code)
    {
        if (!g_menuScene)
            toLobby();
        openSideScreen(code);
        ASSERT_EQ(g_menuScene->m_nLayerType, code);
        EXPECT_EQ(missingLines, Lines{});
        forget();
    }

    void close()
    {
        tap(BACK_BUTTON);
        step(SLIDE_STEPS);
        ASSERT_EQ(g_menuScene->m_nLayerType, LAYER_NONE);
    }

    void dismissTopDialog()
    {
        const std::size_t dialogs = all<PopupLayer>().size();
        back();
        stepUntil([dialogs] { return all<PopupLayer>().size() < dialogs; });
        step();
    }

    void expectNoDialogLeft()
    {
        step();
        EXPECT_EQ(popup(), nullptr);
        EXPECT_FALSE(g_GData->m_bPopupOpen);
        EXPECT_FALSE(g_GData->m_bPopupEnd);
        EXPECT_FALSE(g_menuScene->m_pDim->isVisible());
        EXPECT_EQ(g_menuScene->m_pDim->opacity(), 0);
    }

    /// Accepts the offer that is open, and checks that the host is asked for one video of that kind.
    void acceptVideo(int kind)
    {
        g_GData->m_nVideoType = VIDEO_REST_SKIP;
        answer(ANSWER_FIRST);
        expectNoDialogLeft();
        EXPECT_EQ(host.count("jni_SN_video"), 1);
        EXPECT_EQ(g_GData->m_nVideoType, kind);
    }

    static float frameX(const Node* sprite) { return static_cast<const Sprite*>(sprite)->textureRect().x; }
};
