/*
 * Holds each button of the four side screens and checks its look and sound, then ends the touch
 * without a click and checks that nothing else has changed. One table describes the buttons, and
 * one loop runs every row twice: once lifting the finger elsewhere and once cancelling the touch.
 * Rows of the same screen stand together, so the screen is opened once for all of them.
 */
#include "tests/side/SideFixture.h"

namespace {

using PressLooksTest = SideFixture;

/// How a button shows that it is held: by the frame of its sheet, or by its scale.
enum class Look { Frame, Scale };

float measure(const Node* node, Look look)
{
    // The cast is unchecked, so Look::Frame may be given only for nodes that are sprites.
    return look == Look::Frame ? static_cast<const Sprite*>(node)->textureRect().x : node->scale();
}

TEST_F(PressLooksTest, EveryButtonShowsItsPressAndComesBackWithoutActingWhenLetGoElsewhereOrCancelled)
{
    constexpr Vec2 NOWHERE{540, 1800};
    const struct {
        const char* name;
        int layer;
        // A function rather than a pointer, because the lobby and its screens may not exist yet
        // when the table is built. It is called once the row's screen is open.
        std::function<Node*()> button;
        std::function<Node*()> partner; ///< held along with the button
        Look look;
        float held;
        float rest;
        const char* sound;
    } CASES[] = {
        {"boss back", LAYER_BOSS, [] { return g_menuScene->m_pBossLayer->m_pBackBtn; }, nullptr, Look::Frame, 131, 0,
         "sound/ui_btn2.mp3"},
        {"boss change", LAYER_BOSS, [] { return g_menuScene->m_pBossLayer->m_pChangeBtn; }, nullptr, Look::Frame, 523,
         0, "sound/ui_btn1.mp3"},
        {"bestiary back", LAYER_DIC, [] { return g_menuScene->m_pDicLayer->m_pBackBtn; }, nullptr, Look::Scale, 1.2f, 1,
         "sound/ui_btn2.mp3"},
        {"bestiary reward", LAYER_DIC, [] { return g_menuScene->m_pDicLayer->m_pDicInLayer->m_pRewardBtn[0]; }, nullptr,
         Look::Frame, 237, 0, "sound/ui_btn1.mp3"},
        {"relics back", LAYER_MEDAL, [] { return g_menuScene->m_pMedalLayer->m_pBackBtn; }, nullptr, Look::Scale, 1.2f,
         1, "sound/ui_btn2.mp3"},
        {"relic box", LAYER_MEDAL,
         [] { return g_menuScene->m_pMedalLayer->m_pItemBatch[MEDAL_NECKLACE]->childWithTag(3); },
         [] { return g_menuScene->m_pMedalLayer->m_pItemSprite[MEDAL_NECKLACE][3]; }, Look::Scale, 1, 0.8f,
         "sound/ui_btn1.mp3"},
        {"relics buy", LAYER_MEDAL, [] { return g_menuScene->m_pMedalLayer->m_pBuyBtn; }, nullptr, Look::Frame, 286, 0,
         "sound/ui_btn1.mp3"},
        {"shop back", LAYER_SHOP, [] { return g_menuScene->m_pShopLayer->m_pBackBtn; }, nullptr, Look::Scale, 1.1f, 1,
         "sound/ui_btn2.mp3"},
        {"shop video", LAYER_SHOP, [] { return g_menuScene->m_pShopLayer->m_pBtnBatch->childWithTag(0); },
         [] { return g_menuScene->m_pShopLayer->m_pBtnLabel; }, Look::Scale, 1.2f, 1, "sound/ui_btn1.mp3"},
    };

    // With this many gems a relic could be bought, so an unchanged count shows that the buy button
    // has not acted.
    g_GData->m_nNut = MAX_NUT;
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        // The first row finds no lobby and lets open() go there. Later rows keep the screen if it
        // is already the right one, and close any other before opening theirs.
        if (!g_menuScene || g_menuScene->m_nLayerType != c.layer) {
            if (g_menuScene && g_menuScene->m_nLayerType != LAYER_NONE)
                close();
            open(c.layer);
        }
        if (c.layer == LAYER_MEDAL)
            tap(g_menuScene->m_pMedalLayer->m_pItemSprite[MEDAL_NECKLACE][0]);
        // Relic 0 has just been selected, which gives the buy button something to sell. Pressing
        // box 3 must leave that selection alone.
        const int selected = c.layer == LAYER_MEDAL ? g_menuScene->m_pMedalLayer->m_nSelectMedal : 0;
        Node* button = c.button();
        // Without a partner the button stands in for it, so the checks below need no special case.
        Node* partner = c.partner ? c.partner() : button;

        for (const bool cancelled : {false, true}) {
            // Each round has to record the press sound anew, exactly once.
            forget();
            down(centreOf(button));
            // Gives a button that changes its scale time to reach the full size; the comparison is
            // exact.
            step(10);
            EXPECT_EQ(measure(button, c.look), c.held);
            EXPECT_EQ(measure(partner, c.look), c.held);
            EXPECT_EQ(audio.effects, Lines{c.sound});

            // Both endings must give the same result: the rest look, no dialog, the same screen,
            // gems and selection.
            if (cancelled)
                cancel();
            else
                up(NOWHERE);
            step(10);
            EXPECT_EQ(measure(button, c.look), c.rest) << cancelled;
            EXPECT_EQ(measure(partner, c.look), c.rest) << cancelled;
            EXPECT_EQ(g_menuScene->m_nLayerType, c.layer) << cancelled;
            EXPECT_EQ(popup(), nullptr) << cancelled;
            EXPECT_EQ(g_GData->m_nNut, MAX_NUT) << cancelled;
            if (c.layer == LAYER_MEDAL) {
                EXPECT_EQ(g_menuScene->m_pMedalLayer->m_nSelectMedal, selected) << cancelled;
            }
        }
    }
}

} // namespace
