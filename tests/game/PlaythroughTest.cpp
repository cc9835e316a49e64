/*
 * Plays one long game from an empty save through the real screens, then quits, launches again and
 * compares what was loaded. The helpers drive the screens with taps, keys and waits, and each
 * hands over in the lobby, where the next one starts. Their order matters: the gems and tutorial
 * steps of one stage open the next, and the expected amounts hold for just this sequence. A
 * helper's failed ASSERT leaves only that helper, so the test wraps those that have one.
 */
#include "Classes/lobby/OptLayer.h"
#include "Classes/progression/PartsInfoLayer.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/progression/UpgradeLayer.h"
#include "Classes/shell/EntryPoints.h"
#include "Classes/shell/TitleScene.h"
#include "Classes/side/DicInLayer.h"
#include "Classes/side/DicLayer.h"
#include "Classes/side/ShopLayer.h"
#include "tests/support/BattlePlayer.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace {

/// A new player, who only ever touches, types and presses the back key. The state is read, never written.
class PlaythroughTest : public testing::Test, public Game {
protected:
    void passTitle()
    {
        const auto* title = find<TitleScene>();
        stepUntil([title] { return title->m_nLogoStep == TitleScene::LOGO_DONE; });
        tap(title->m_pStartBtn);
        awaitScene<MenuScene>();
    }

    /// Sits out a rest first, if there is one. Returns the gems that the battle itself paid.
    int fight(int mode, int hits)
    {
        const MenuLayer* panel = g_menuScene->m_pMenuLayer;
        stepUntil([panel] { return panel->m_bOpen && panel->m_nBattleBtnState == BATTLE_BTN_READY; }, 8000);
        tap(mode == BATTLE_HARD ? panel->m_pHardBtn : panel->m_pNormalBtn);
        awaitScene<AtkModeScene>();
        if (popup())
            answer(ANSWER_FIRST);
        BattlePlayer player(*this);
        player.hit(hits);
        player.awaitResult(); // the time runs out
        // Read before leaving, while the battle scene still exists.
        const int paid = player.scene().m_nRewardNut;
        player.leave();
        return paid;
    }

    /// One attempt and its result's OK. False when the gems are short.
    bool attempt(const UpgradeLayer* panel)
    {
        // Serves the creature's panel and the gear's alike. After a refusal the dialog is answered
        // but the panel stays open, so the caller still has to back out.
        stepUntil([panel] { return panel->m_bOpen; });
        tap(panel->m_pUpgradeBtn);
        if (popup()) {
            answer(ANSWER_FIRST);
            return false;
        }
        stepUntil([panel] { return panel->m_pOkBtn->isVisible(); });
        tap(panel->m_pOkBtn);
        return true;
    }

    // The extra steps give the screen time to close before the next tap.
    void backOut()
    {
        back();
        step(16);
    }

    void playFirstTutorials()
    {
        // A new player's normal battle pays one gem a hit.
        EXPECT_EQ(fight(BATTLE_NORMAL, 40), 40);
        EXPECT_TRUE(g_GData->m_bTutoBattle);
        openSideScreen(LAYER_UPGRADE);
        EXPECT_TRUE(attempt(g_menuScene->m_pUpgradeLayer)) << "the tutorial has made up the price";
        EXPECT_FALSE(attempt(g_menuScene->m_pUpgradeLayer));
        backOut();

        openSideScreen(LAYER_DIC);
        // These 300 gems are needed for the two attempts below, as the one just before was
        // refused.
        tap(g_menuScene->m_pDicLayer->m_pDicInLayer->m_pRewardBtn[0]);
        EXPECT_THAT(texts(), Contains("Reward. 300 Gems"));
        answer(ANSWER_FIRST);
        backOut();

        openSideScreen(LAYER_UPGRADE);
        EXPECT_TRUE(attempt(g_menuScene->m_pUpgradeLayer));
        EXPECT_TRUE(attempt(g_menuScene->m_pUpgradeLayer));
        backOut();
        EXPECT_EQ(g_GData->m_nEvolution, 1);
        // An exact sum, so a change to a price or reward on the way here shows up.
        EXPECT_EQ(g_GData->m_nNut, 10100u);
    }

    void watchShopVideo()
    {
        openSideScreen(LAYER_SHOP);
        tap(g_menuScene->m_pShopLayer->m_pBtnLabel);
        answer(ANSWER_FIRST);
        // Checked before the callback, which would otherwise report a video that nobody had asked
        // for.
        ASSERT_EQ(host.count("jni_SN_video"), 1);
        cppRewaredVideo();
        backOut();
        EXPECT_THAT(texts(), Contains("x2"));
    }

    void growToThirdEvolution()
    {
        for (int battles = 0; g_GData->m_nEvolution < 3; ++battles) {
            // Ends the test if the battles pay too little, where the loop would run on for ever.
            ASSERT_LT(battles, 20);
            fight(battles % 2 == 0 ? BATTLE_HARD : BATTLE_NORMAL, 600);
            openSideScreen(LAYER_UPGRADE);
            // The condition does the work: it buys until the gems run short or the third evolution
            // is reached.
            while (g_GData->m_nEvolution < 3 && attempt(g_menuScene->m_pUpgradeLayer)) {
            }
            backOut();
        }
    }

    void playGearTutorialAndTakeAName()
    {
        openSideScreen(LAYER_PARTS);
        answer(ANSWER_FIRST);
        const PartsLayer* gear = g_menuScene->m_pPartsLayer;
        tap(gear->m_pPartsSprite[PARTS_FOREARM]);
        step(10);
        ASSERT_TRUE(gear->m_pPartsInfoLayer);
        tap(gear->m_pPartsInfoLayer->m_pLevelUpBtn);
        // Takes the forearm from level 1 to 2, the level expected after the relaunch.
        EXPECT_TRUE(attempt(g_menuScene->m_pPartsUpgradeLayer[PARTS_FOREARM]));
        backOut();
        tap(gear->m_pNickNameBtn);
        // Mixes Latin, a space and Hangul, so that the name has to survive saving as UTF-8.
        type("Ada 용사");
        tap(gear->m_pNickInputBtn);
        backOut();
    }

    // Comes last before the quit, because the texts looked for earlier are English.
    void switchToKorean()
    {
        openSideScreen(LAYER_OPT);
        tap(g_menuScene->m_pOptLayer->m_pBtnLabel[OPT_BTN_LANGUAGE]);
        choose(popup()->m_pLangLabel[LANG_KOR]);
        backOut();
    }
};

TEST_F(PlaythroughTest, FromAnEmptySaveToGearAndBackAfterAQuit)
{
    passTitle();
    ASSERT_NO_FATAL_FAILURE(playFirstTutorials());
    ASSERT_NO_FATAL_FAILURE(watchShopVideo());
    // 50 hits at 10 gems each in a hard battle, doubled by the boost from the video, make 1000.
    EXPECT_EQ(fight(BATTLE_HARD, 50), 50 * 10 * 2);
    ASSERT_NO_FATAL_FAILURE(growToThirdEvolution());
    ASSERT_NO_FATAL_FAILURE(playGearTutorialAndTakeAName());
    switchToKorean();
    // In the lobby the back key asks whether to quit, and the first answer does.
    back();
    answer(ANSWER_FIRST);
    ASSERT_TRUE(scenes().hasEnded());
    // A copy, because the relaunch loads the state anew.
    const GDataClass before = *g_GData;

    relaunch();
    passTitle();
    const GDataClass& after = *g_GData;
    EXPECT_EQ(after.m_nEvolution, 3);
    EXPECT_EQ(after.m_nTutoStep, TUTO_DONE);
    EXPECT_EQ(after.m_nPartsLevel[PARTS_FOREARM], 2);
    EXPECT_TRUE(after.m_bDicReward[0] && after.m_bTutoBattle && after.m_bTutoParts);
    EXPECT_STREQ(after.m_sNickname, "Ada 용사");
    for (const auto kept :
         {&GDataClass::m_nLevel, &GDataClass::m_nBestPower, &GDataClass::m_nBestCombo, &GDataClass::m_nStamina,
          &GDataClass::m_nBossType, &GDataClass::m_nBossNowHp, &GDataClass::m_nTotalHit, &GDataClass::m_nComboStreak})
        EXPECT_EQ(after.*kept, before.*kept);
    EXPECT_THAT(texts(), Contains(grouped(static_cast<int>(before.m_nNut))));
    EXPECT_THAT(texts(), Contains("몬스터"));

    EXPECT_EQ(missingLines, Lines{});
    // The set drops repeats, so each sound played is looked up once, both among the preloaded ones
    // and on disk.
    for (const std::string& sound : std::set(audio.effects.begin(), audio.effects.end())) {
        EXPECT_THAT(audio.preloaded, Contains(sound));
        EXPECT_TRUE(exists(platform.assetFolder / sound)) << sound;
    }
}

} // namespace
