/*
 * Holds one button on each of four side screens, leaves by the back key and only then lifts the
 * finger. The late release must put the button back to its rest look without paying, buying or
 * opening a dialog.
 */
#include "tests/side/SideFixture.h"

namespace {

using ReleaseRuleTest = SideFixture;

TEST_F(ReleaseRuleTest, AButtonHeldAcrossTheBackKeyOnlyComesUpAgain)
{
    constexpr struct {
        int layer;
        Vec2 button;
    } BUTTONS[] = {
        {LAYER_BOSS, {540, 200}}, {LAYER_MEDAL, {830, 165}}, {LAYER_SHOP, {820, 1130}}, {LAYER_DIC, {230, 1087}}};

    g_GData->m_nNut = 5'000'000;
    for (const auto& [layer, button] : BUTTONS) {
        SCOPED_TRACE(layer);
        open(layer);
        if (layer == LAYER_MEDAL)
            tap(g_menuScene->m_pMedalLayer->m_pItemSprite[MEDAL_NECKLACE][0]);
        down(button);
        step(10);
        // The held node is found through the screen that has the touch, and is remembered before
        // the back key, since it is examined after the screen has slid away.
        const std::vector<Screen*> screens = all<Screen>();
        const auto holder = std::ranges::find_if(screens, [](const Screen* screen) { return screen->m_pTouchNode; });
        ASSERT_NE(holder, screens.end());
        const Node* held = (*holder)->m_pTouchNode;

        back();
        up(button);
        step(SLIDE_STEPS);
        expectNoDialogLeft();
        EXPECT_EQ(g_GData->m_nNut, 5'000'000u);
        EXPECT_EQ(frameX(held), 0);
        EXPECT_EQ(held->scale(), 1);
    }
}

} // namespace
