/*
 * Checks the lobby: its totals, records, timers, offers, badges, tutorial steps and layout. Most
 * tests shape g_GData first and then call enter(), since the lobby reads it while it is being
 * built; later changes to g_GData show as frames are stepped. Taps go to fixed places or to the
 * panel's nodes, and their effect is read from labels, sounds, saved values and host calls. The
 * narrow-screen tests build a Game of their own for each screen size.
 */
#include "tests/lobby/Lobby.h"
#include "Classes/shell/EntryPoints.h"

using testing::IsEmpty;

namespace {

using LobbyTest = Lobby;

TEST_F(LobbyTest, TotalsAddGearSubOptionsBasesAndRings)
{
    const float fresh[] = {1.2f, 1.2f, 5.6f, 1110, 0.2f, 390, 1, 0};
    for (int kind = 0; kind < std::ssize(fresh); ++kind)
        EXPECT_FLOAT_EQ(MenuScene::getTotalValue(kind), fresh[kind]) << kind;
    // A kind outside the table counts as 0.
    EXPECT_EQ(MenuScene::getTotalValue(-1), 0);

    g_GData->m_nPartsRank[PARTS_ARMOR] = 1;
    g_GData->m_nPartsLevel[PARTS_ARMOR] = 3;
    g_GData->partsSubNew(PARTS_HELM, 0, PARTS_ARMOR, 0, 50);
    // Level 3 is two steps of 15 above the gear's 390; the helm's sub option adds 50 and the base
    // 1000, which makes 1470.
    EXPECT_EQ(MenuScene::getTotalValue(PARTS_ARMOR), 390 + 2 * 15 + 50 + 1000);

    g_GData->m_nEvolution = 8;
    g_GData->m_nLevel = 2;
    g_GData->partsSubNew(PARTS_HELM, 1, UPGRADE_CREATURE, 0, 4);
    g_GData->m_bMedal[MEDAL_RING][11] = true;
    EXPECT_FLOAT_EQ(MenuScene::getTotalValue(UPGRADE_CREATURE), 225.5f); // (200 + 1 + 4) and 10%
}

TEST_F(LobbyTest, EnteringShowsTheRecordsAndReportsThePower)
{
    g_GData->m_nEvolution = 4;
    g_GData->m_nLevel = 15;
    g_GData->m_nNut = 1'234'567;
    g_GData->m_nBestPower = 98'765;
    g_GData->m_nBestCombo = 2222;
    g_GData->m_nBestAtkCount = 1500;
    g_GData->m_nTotalHit = 1;
    g_GData->m_nTotalTouch = 3;
    g_GData->m_nStamina = 555;
    g_GData->m_bMedal[MEDAL_NECKLACE][0] = g_GData->m_bMedal[MEDAL_NECKLACE][2] = true;
    enter();
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({"1,234,567", "15.0%", "x1", "98,765", "2,222", "1,500", "33.33%", "74", "50%"}));
    EXPECT_EQ(panel->m_pInsignia->textureRect().x, 128);
    // The bar is 468 wide when full, and 555 of 1110 stamina is half of it.
    EXPECT_EQ(panel->m_pStaminaBar->width(), 234);
    EXPECT_EQ(pictureOf(panel->m_pCharSprite), "char/creature_F_4.png");

    // Without a touch the accuracy would be 0 / 0, and it has to read 0.00%.
    g_GData->m_nTotalHit = g_GData->m_nTotalTouch = 0;
    g_GData->partsSubNew(PARTS_HELM, 0, UPGRADE_CREATURE, 0, 1);
    // Leads from the lobby into a new lobby, which reads the changed data.
    lobby->m_nNextScene = SCENE_MENU;
    step(7);
    EXPECT_EQ(awaitScene<MenuScene>()->m_pMenuLayer->m_pAccuracyLabel->text(), "0.00%");
    // The power reported is the 74 shown at first plus the 1 from the new sub option.
    EXPECT_EQ(host.reports(), (Lines{"unlock 49", "unlock 50", "unlock 51", "score 3=75", "unlock 0"}));
    EXPECT_EQ(missingLines, Lines{});
}

TEST_F(LobbyTest, TheGemsRollUpAndDownByATenth)
{
    enter();
    // Each step covers a tenth of the remaining gap, rounded down but at least 1. From 0 to 1000
    // that is 100, then 90 of 900, then 81 of 810. The 729 left take 37 steps to shrink to 19 and
    // 19 more by ones, hence a rest of 56.
    const struct {
        unsigned gems;
        Lines shown;
        int rest;
    } cases[] = {
        {1000, {"100", "190", "271"}, 56},
        {0, {"900", "810", "729"}, 56},
        // The gap is rounded to a float (41,943,048) and its tenth taken in double: a tenth in float, or of
        // the exact gap, would make the first step 4,194,305.
        {41'943'050, {"4,194,304"}, 159},
    };
    for (const auto& [gems, shown, rest] : cases) {
        g_GData->m_nNut = gems;
        for (const std::string& text : shown) {
            step();
            EXPECT_EQ(lobby->m_pNutLabel->text(), text);
        }
        // Counts the steps still needed after the ones listed in shown.
        EXPECT_EQ(stepUntil([] { return g_GData->m_nNutView == g_GData->m_nNut; }), rest);
    }
}

TEST_F(LobbyTest, RecordsAndStaminaRollOnlyWhileThePanelShows)
{
    enter();
    openSideScreen(LAYER_OPT);
    g_GData->m_nBestPower = 1000;
    g_GData->m_nBestCombo = 15;
    g_GData->m_nStamina = 1000;
    step(5);
    // The shown value waits while a side screen covers the panel, so the player sees it roll on
    // returning.
    EXPECT_EQ(g_GData->m_nBestPowerView, 0);

    closeSideScreen();
    // The second step of the roll, the first having come as the panel closed. The record goes 100,
    // 190; the combo gains 1 twice, as a tenth of 15 and of 14 rounds down to 1; the stamina falls
    // by a fixed 37 each time.
    step();
    EXPECT_EQ(panel->m_pBestRecordLabel->text(), "190");
    EXPECT_EQ(panel->m_pComboLabel->text(), "2");
    EXPECT_EQ(g_GData->m_nStaminaView, 1110 - 2 * 37);
    // One step to 271 and the 56 that remain from there, as with the gems.
    step(57);
    EXPECT_EQ(panel->m_pBestRecordLabel->text(), "1,000");
    EXPECT_EQ(panel->m_pStaminaLabel->text(), "90%");
    // The combo's caption is placed from its width, so that it ends at the right edge of the 1080
    // wide layout.
    EXPECT_FLOAT_EQ(panel->m_pInsignia->x() + panel->m_pComboTextLabel->x() + panel->m_pComboTextLabel->width(), 1080);
}

TEST_F(LobbyTest, StaminaAboveTheMaximumOnlyFillsTheBar)
{
    // 1665 is one and a half times the maximum of 1110: the label says 150%, but the bar stops at
    // its full 468.
    g_GData->m_nStamina = 1665;
    enter();
    EXPECT_EQ(panel->m_pStaminaBar->width(), 468);
    EXPECT_EQ(panel->m_pStaminaLabel->text(), "150%");
}

TEST_F(LobbyTest, APushedBoostShowsCountsDownAndEnds)
{
    enter();
    EXPECT_FALSE(lobby->m_pIcon1TimeLabel->isVisible());
    // The factor 2.5 is shown as a whole x2, and the 1.25 minutes as 1:15.
    cppPushItem(PUSH_ITEM_BOOST, 2.5f, 1.25f);
    step();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"x2", "1:15"}));
    step(12);
    EXPECT_FLOAT_EQ(lobby->m_pIcon1->scale(), 1.1f);
    // With the 13 steps before, 583 have passed. At 60 a second that is about 9.7 of the 75
    // seconds, which leaves 65.3, shown as 1:05.
    step(570);
    EXPECT_EQ(lobby->m_pIcon1TimeLabel->text(), "1:05");

    // Less than one step is left, so the boost runs out within the steps below and the saved
    // factor goes back to 1.
    g_GData->m_fMultipleTime = 0.01f;
    step(3);
    EXPECT_EQ(lobby->m_pIcon1Label->text(), "x1");
    EXPECT_EQ(lobby->m_pIcon1->scale(), 1);
    EXPECT_FALSE(lobby->m_pIcon1TimeLabel->isVisible());
    EXPECT_EQ(savedFloat(SAVE_MULTIPLE), 1);
}

TEST_F(LobbyTest, PoisonHoldsTheRestAndTheRestRefillsTheStamina)
{
    // Both timers are set, but poison comes first: its state and time are shown, with the seconds
    // rounded down.
    g_GData->m_fStopTime = 1.99f;
    g_GData->m_fEnergyTime = 61.5f;
    g_GData->m_nStamina = 0;
    enter();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Poisoned", "Poisoned", "00:01"}));
    EXPECT_FALSE(panel->m_pHardModeLabel->isVisible());
    EXPECT_EQ(panel->m_pCharSprite->color(), GREEN);

    // Two seconds outlast the 1.99 of poison. The rest has not lost anything meanwhile, and only
    // now is its 01:01 shown.
    step(120);
    EXPECT_EQ(g_GData->m_fEnergyTime, 61.5f);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Resting", "Resting", "01:01"}));
    EXPECT_EQ(panel->m_pCharSprite->color(), WHITE);
    EXPECT_EQ(panel->m_pHardBtn->color(), (Color{150, 150, 150}));

    openSideScreen(LAYER_OPT); // the timers run behind a side screen too
    g_GData->m_fEnergyTime = 0.01f;
    closeSideScreen();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Normal", "Hard", "mode", "mode"}));
    EXPECT_FALSE(panel->m_pBattleTimeLabel->isVisible());
    // The end of the rest fills the stamina from 0 to the maximum and saves it.
    EXPECT_EQ(savedInt(SAVE_STAMINA), 1110);
}

TEST_F(LobbyTest, OneVideoEndsThePoisoningAndAnotherTheRest)
{
    g_GData->m_fStopTime = g_GData->m_fEnergyTime = 120;
    g_GData->m_nStamina = 0;
    enter();
    // Watches one video from a battle button. The host is asked whether a video is ready, then
    // asked to play it; the reward comes only with cppRewaredVideo(), which the test calls in the
    // host's place.
    const auto watch = [this](Vec2 button, const char* offer) {
        step(70); // so that the running timer has been saved
        // Clears the recorded calls, so that the list compared below holds this video's alone.
        forget();
        tap(button);
        EXPECT_EQ(popup()->m_pText->text(), offer);
        answer(ANSWER_FIRST);
        EXPECT_EQ(host.calls, (Lines{"getJavaActivity", "jni_SN_isVideo", "getJavaActivity", "jni_SN_video"}));
        cppRewaredVideo();
        step();
    };

    watch(NORMAL_BUTTON, "Watch Ad, detoxify at once.");
    EXPECT_EQ(savedFloat(SAVE_STOP_TIME), 0);
    EXPECT_EQ(panel->m_pCharSprite->color(), WHITE);
    // The first video ends the poison only. The rest goes on, the stamina stays at 0, and a second
    // video is needed.
    EXPECT_EQ(panel->m_nBattleBtnState, BATTLE_BTN_RESTING);
    EXPECT_EQ(g_GData->m_nStamina, 0);

    watch(HARD_BUTTON, "Would you have break time?");
    EXPECT_EQ(savedFloat(SAVE_ENERGY_TIME), 0);
    EXPECT_EQ(savedInt(SAVE_STAMINA), 1110);
    EXPECT_EQ(panel->m_nBattleBtnState, BATTLE_BTN_READY);
    // Neither video may start a battle, though both were offered from a battle button.
    EXPECT_EQ(lobby->m_nNextScene, SCENE_NONE);
}

TEST_F(LobbyTest, ADeclinedOfferAsksForNoVideo)
{
    g_GData->m_fEnergyTime = 120;
    enter();
    for (const bool ready : {true, false}) {
        // The offer opens whether or not a video is ready; only the label of its first button
        // differs.
        host.answers["jni_SN_isVideo"] = ready;
        tap(NORMAL_BUTTON);
        EXPECT_EQ(popup()->m_pBtnLabel[0]->text(), ready ? "ADs" : "No ADs");
        answer(ANSWER_SECOND);
        EXPECT_FALSE(lobby->m_pDim->isVisible());
    }
    EXPECT_EQ(host.count("jni_SN_video"), 0);
}

TEST_F(LobbyTest, TheComboNumberOpensTheRatingsFromAroundItsLeftEdge)
{
    g_GData->m_nBestCombo = 1234;
    enter();
    const TextLabel* combo = panel->m_pComboLabel;
    // The area that reacts lies around the label's position, not over the whole number: 0.6 of the
    // width to the right misses it, 0.4 to the left hits it.
    tap(combo->position() + Vec2{combo->width() * 0.6f, 0});
    EXPECT_FALSE(popup());
    tap(combo->position() - Vec2{combo->width() * 0.4f, 0});
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_EQ(popup()->m_nPopupId, POPUP_COMBO_RATINGS);
    answer(ANSWER_FIRST);
    EXPECT_FALSE(lobby->m_pDim->isVisible());
}

TEST_F(LobbyTest, ABattleButtonThatIsLeftOrHeldAcrossTheBackKeyOnlyComesUp)
{
    enter();
    down(NORMAL_BUTTON);
    EXPECT_EQ(panel->m_pNormalBtn->textureRect().x, 517);
    // Released over the other button, the press must start neither battle.
    up(HARD_BUTTON);

    down(NORMAL_BUTTON);
    // The back key drops the press, so the release over the same button starts nothing.
    back();
    up(NORMAL_BUTTON);
    EXPECT_EQ(panel->m_pNormalBtn->textureRect().x, 0);
    EXPECT_EQ(lobby->m_nNextScene, SCENE_NONE);
}

TEST_F(LobbyTest, OnceABattleIsChosenNothingElseCanBe)
{
    // Set to the mode that is not tapped first, so that BATTLE_HARD below can only come from the
    // first tap.
    g_GData->m_nBattleMode = BATTLE_NORMAL;
    enter();
    tap(HARD_BUTTON);
    tap(NORMAL_BUTTON);
    tap(panel->m_pComboLabel->position());
    back();
    EXPECT_FALSE(popup());
    // One sound for four inputs: the first tap was taken and the later ones were ignored.
    EXPECT_EQ(audio.effects, Lines{"sound/ui_btn1.mp3"});
    EXPECT_EQ(g_GData->m_nBattleMode, BATTLE_HARD);
    step();
    EXPECT_FALSE(g_menuScene);
}

TEST_F(LobbyTest, TheTutorialFirstAllowsOnlyANormalBattle)
{
    // A hard mode left over and a running rest must not get in the way: the tap below starts a
    // normal battle without an offer to end the rest.
    g_GData->m_nTutoStep = TUTO_START;
    g_GData->m_nBattleMode = BATTLE_HARD;
    g_GData->m_fEnergyTime = 120;
    enter();
    for (const Node* button : {panel->m_pHardBtn, panel->m_pMenuBtn[LAYER_UPGRADE], panel->m_pSubBtn[0]})
        tap(button);
    EXPECT_THAT(audio.effects, IsEmpty());

    tap(NORMAL_BUTTON);
    EXPECT_FALSE(panel->m_pTutoHand);
    EXPECT_EQ(savedInt(SAVE_TUTO_STEP), TUTO_LEVELUP);
    EXPECT_EQ(lobby->m_nNextScene, SCENE_BATTLE);
    EXPECT_EQ(g_GData->m_nBattleMode, BATTLE_NORMAL);
}

TEST_F(LobbyTest, TheTutorialThenAllowsOnlyLevellingUp)
{
    // Both steps put the hand at the level up button. Opening that screen removes the hand but
    // leaves the step as it is.
    for (const int tutorialStep : {1, 3}) {
        g_GData->m_nTutoStep = tutorialStep;
        enter();
        EXPECT_EQ(panel->m_pTutoHand->position(), (Vec2{640, 30}));
        for (const Node* button : {panel->m_pNormalBtn, panel->m_pMenuBtn[LAYER_SHOP], panel->m_pSubBtn[0]})
            tap(button);
        EXPECT_THAT(audio.effects, IsEmpty());

        tap(panel->m_pMenuBtn[LAYER_UPGRADE]);
        EXPECT_FALSE(panel->m_pTutoHand);
        EXPECT_EQ(lobby->m_nLayerType, LAYER_UPGRADE);
        EXPECT_EQ(g_GData->m_nTutoStep, tutorialStep);
    }
}

TEST_F(LobbyTest, TheTutorialsGemsAreGrantedOnce)
{
    g_GData->m_nTutoStep = TUTO_LEVELUP_DONE;
    enter();
    EXPECT_FALSE(panel->m_pTutoHand);
    // The label still shows 0 on this first entry, before any frame has rolled it up.
    EXPECT_EQ(lobby->m_pNutLabel->text(), "0");
    // Loads the saved state again. The step has moved on along with the gems, so entering a second
    // time must not make 20,000 of them.
    relaunch();
    enter();
    EXPECT_EQ(g_GData->m_nTutoStep, TUTO_WAIT_GEAR);
    EXPECT_EQ(g_GData->m_nNut, 10'000u);
}

TEST_F(LobbyTest, BadgesShowWhatIsWaiting)
{
    // Gear waits at TUTO_WAIT_GEAR from stage 3 on. Stages count from 0, so stage 2 means three
    // creatures: with three rewards taken the bestiary has none waiting, while stage 3 with three,
    // or stage 11 with eleven, leaves one.
    const struct {
        bool newBoss;
        int tutorialStep;
        int stage;
        int rewardsTaken;
        std::array<bool, 3> shown; ///< boss, gear, bestiary
    } cases[] = {
        {true, TUTO_WAIT_GEAR, 2, 3, {true, false, false}},
        {false, TUTO_WAIT_GEAR, 3, 3, {false, true, true}},
        {false, TUTO_DONE, 11, 11, {false, false, true}},
    };
    for (const auto& state : cases) {
        g_GData->m_bBossNew = state.newBoss;
        g_GData->m_nTutoStep = state.tutorialStep;
        g_GData->m_nEvolution = state.stage;
        // Only sets flags and clears none, which works because the cases never go down in rewards
        // taken.
        std::fill_n(g_GData->m_bDicReward, state.rewardsTaken, true);
        enter();
        EXPECT_EQ((std::array{panel->m_pBossNew->isVisible(), panel->m_pPartsNew->isVisible(),
                              panel->m_pDicNew->isVisible()}),
                  state.shown);
        // Each badge that shows has its word, and a hidden one leaves no word behind.
        EXPECT_EQ(std::ranges::count(texts(), "New"), std::ranges::count(state.shown, true));
    }
}

TEST_F(LobbyTest, AFullyGrownCreatureHasNoLevelUpButton)
{
    g_GData->m_nEvolution = 11;
    g_GData->m_nLevel = 9999;
    enter();
    EXPECT_EQ(panel->m_pMenuLabel[LAYER_UPGRADE]->text(), "Max");
    // The label stays as "Max", but a tap there makes no sound and opens no screen.
    tap(panel->m_pMenuBtn[LAYER_UPGRADE]);
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_EQ(lobby->m_nLayerType, LAYER_NONE);
}

TEST_F(LobbyTest, ACreatureEitherHoversOrBreathes)
{
    enter();
    step(240);
    EXPECT_EQ(panel->m_pCharSprite->position(), (Vec2{540, 850}));
    // Hovering moves the sprite and leaves its scale alone.
    EXPECT_EQ(panel->m_pCharSprite->scaleY(), 1);

    g_GData->m_nEvolution = 2;
    // The picture and its motion are chosen here, so a new stage in g_GData needs this call while
    // the lobby is open.
    panel->setCharSprite();
    step(8);
    EXPECT_EQ(panel->m_pCharSprite->position(), (Vec2{540, 1060}));
    // Breathing keeps the place and changes the scale: the creature narrows by 0.004 while it
    // grows taller by 0.008.
    EXPECT_NEAR(panel->m_pCharSprite->scaleX(), 0.996, 1e-5);
    EXPECT_NEAR(panel->m_pCharSprite->scaleY(), 1.008, 1e-5);
}

TEST(NarrowLobbyTest, TheMainButtonsCloseUpUntilTheyTouch)
{
    // On the 2400 tall screen the layout is 1080 * 1920 / 2400 = 864 wide. The outer buttons sit
    // 68 from either side, as 864 - 796 = 68, and the spacing falls from 210 to 182.
    for (const auto& [screenHeight, first, last] : {std::tuple{1920.f, 120.f, 960.f}, {2400.f, 68.f, 796.f}}) {
        Game game({1080, screenHeight});
        const MenuLayer* panel = game.toLobby()->m_pMenuLayer;
        EXPECT_EQ(panel->m_pMenuBtn[0]->x(), first);
        EXPECT_EQ(panel->m_pMenuBtn[4]->x(), last);
    }
}

TEST(NarrowLobbyTest, OnATallPhoneTheTextsNearTheEdgesMoveInWhole)
{
    // Left and right end of a node in scene coordinates, so that its own scale and its parents'
    // are counted.
    const auto edges = [](const Node* node) {
        return std::pair{node->toScene()({0, 0}).x, node->toScene()({node->width(), 0}).x};
    };
    // Labels placed directly on the panel must lie within the screen; the five menu labels, and
    // the gem count and the icon beside it, must not run into each other.
    const auto expectWholeAndApart = [&edges](const MenuScene* lobby) {
        const MenuLayer* panel = lobby->m_pMenuLayer;
        for (const TextLabel* label : Game::all<TextLabel>()) {
            // A badge's word stays on its box.
            if (label->isShown() && label->parent() == panel && label != panel->m_pBossNewLabel) {
                const auto [left, right] = edges(label);
                EXPECT_GE(left, 0) << label->text();
                EXPECT_LE(right, winWidth()) << label->text();
            }
        }
        for (int i = 0; i + 1 < MenuLayer::MENU_BTN_COUNT; ++i)
            EXPECT_LT(edges(panel->m_pMenuLabel[i]).second, edges(panel->m_pMenuLabel[i + 1]).first);
        EXPECT_LT(edges(lobby->m_pNutLabel).second, edges(lobby->m_pIcon2).first);
    };

    for (const float screenHeight : {1920.f, 2400.f}) {
        for (int language = 0; language < LANG_COUNT; ++language) {
            // Poison changes the words on the battle buttons and adds a time, so both states are
            // measured.
            for (const float poison : {0.f, 100.f}) {
                SCOPED_TRACE(testing::Message() << screenHeight << " " << language << " " << poison);
                Game game({1080, screenHeight});
                Game::skipTutorials();
                Game::setLanguage(language);
                g_GData->m_nNut = 2'000'000'000;
                // One hit out of one touch gives 100.00%, the longest accuracy there is.
                g_GData->m_nTotalHit = g_GData->m_nTotalTouch = 1;
                g_GData->m_nBestAtkCount = 1'999'999;
                g_GData->m_fStopTime = poison;
                const MenuScene* lobby = game.toLobby();
                expectWholeAndApart(lobby);
                // Switches to another language while the lobby is open. changeLanguage() has to
                // fit the new texts from scratch, not on top of the scale and place the old ones
                // were given.
                Game::setLanguage((language + 2) % LANG_COUNT);
                lobby->m_pMenuLayer->changeLanguage();
                expectWholeAndApart(lobby);

                if (screenHeight == 1920) { // as wide as the layout: everything where it is drawn up
                    const MenuLayer* panel = lobby->m_pMenuLayer;
                    EXPECT_EQ(panel->m_pAtkCountTextLabel->x(), 900);
                    EXPECT_EQ(panel->m_pMenuLabel[0]->position(), (Vec2{120, 80}));
                    EXPECT_EQ(panel->m_pMenuLabel[LAYER_UPGRADE]->scale(), 1);
                    EXPECT_EQ(panel->m_pNormalLabel->x(), 280);
                    EXPECT_EQ(lobby->m_pNutLabel->scale(), 1);
                }
            }
        }
    }
}

} // namespace
