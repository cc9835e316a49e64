/*
 * Plays a new player's first session through the real scenes, by taps alone: title, lobby, the
 * battle with its tutorial popup, the result and the lobby again. Each stage waits for the scene
 * or popup it needs before it taps. At the end the lobby's labels are compared with the saved
 * values.
 */
#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/ResultLayer.h"
#include "Classes/shell/TitleScene.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

namespace {

class JourneyTest : public testing::Test, protected Game {};

TEST_F(JourneyTest, ANewPlayerGoesFromTheTitleThroughABattleAndBackToTheLobby)
{
    stepUntil([] { return find<TitleScene>()->m_nLogoStep == TitleScene::LOGO_DONE; });
    tap(find<TitleScene>()->m_pStartBtn);
    tap(awaitScene<MenuScene>()->m_pMenuLayer->m_pNormalBtn);

    const AtkModeScene* battle = awaitScene<AtkModeScene>();
    // The lobby is gone once the battle has taken over, so its global pointer must be null.
    EXPECT_FALSE(g_menuScene);
    EXPECT_EQ(audio.music, "sound/bg_battle.mp3");
    stepUntil([] { return popup(); });
    EXPECT_EQ(popup()->m_nPopupId, POPUP_TUTO_BATTLE);
    answer(ANSWER_FIRST);
    for (int press = 0; press < 6; ++press)
        tap(battle->m_pLaneBtn[press % 2]);
    stepUntil([battle] { return battle->m_pResultLayer && battle->m_pResultLayer->m_nResultStep == RESULT_STEP_DONE; });
    tap(battle->m_pResultLayer->m_pOkBtn);

    const MenuScene* lobby = awaitScene<MenuScene>();
    // Gives the numbers that roll up time to reach the saved values compared below.
    step(120);
    EXPECT_EQ(audio.music, "sound/bg_mainlobby.mp3");
    EXPECT_GT(savedInt(SAVE_NUT), 0);
    EXPECT_EQ(lobby->m_pNutLabel->text(), grouped(savedInt(SAVE_NUT)));
    EXPECT_EQ(lobby->m_pMenuLayer->m_pBestRecordLabel->text(), grouped(savedInt(SAVE_BEST_POWER)));
    EXPECT_EQ(lobby->m_pMenuLayer->m_pStaminaLabel->text(), "99%");
    openSideScreen(LAYER_UPGRADE);
    EXPECT_EQ(savedInt(SAVE_TUTO_STEP), TUTO_LEVELUP);
    EXPECT_EQ(missingLines, Lines{});
}

} // namespace
