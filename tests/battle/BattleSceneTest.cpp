/*
 * Plays battles frame by frame and checks the rules of the scene as a whole: pausing, fingers on
 * buttons, how a battle ends, what gear and rings add and what is saved. A test usually sets
 * g_GData first, calls start(), then presses and steps while it reads the scene's own members. The
 * time gauge stands still until the first press, so steps before it cost nothing. Input that is
 * queued without a step in between meets in a single frame, which the tests about order rely on.
 */
#include "Classes/shell/EntryPoints.h"
#include "tests/battle/BattleFixture.h"

namespace {

class BattleSceneTest : public BattleFixture {
protected:
    // Counts the presses that the battle accepted, hazards included. Presses that are shut out
    // leave it unchanged.
    int presses() const { return battle->m_pNumber->m_nTouchCount; }
    Vec2 button(int lane) const { return battle->m_pLaneBtn[lane]->position(); }
};

TEST_F(BattleSceneTest, TheTutorialIsSavedAtOnceAndShutsOutPresses)
{
    g_GData->m_bTutoBattle = false;
    start();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(store.getBool("save_32"));
    player->hit();
    // Coming back from the background must not lay a pause popup over the tutorial that is already
    // open.
    visitBackground();
    EXPECT_EQ(all<PopupLayer>().size(), 1u);

    back();
    step(12);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(battle->m_pDim->isVisible());
    EXPECT_EQ(presses(), 0);
    player->hit();
    EXPECT_EQ(presses(), 1);
}

TEST_F(BattleSceneTest, TimeBoostAndPushItemsWaitForAPressAlsoAfterAPause)
{
    start();
    // A reference, so that later checks read the running gauge and not a copy.
    const float& time = battle->m_pTimeGage->m_fTime;
    cppPushItem(PUSH_ITEM_BOOST, 3, 1);
    step(30);
    EXPECT_EQ(time, 1);
    EXPECT_EQ(g_GData->m_fMultiple, 1);

    pressAs(ICON_ELEMENT_0);
    EXPECT_EQ(g_GData->m_fMultiple, 3);
    step(60);
    visitBackground();
    visitBackground();
    EXPECT_THAT(log, Contains("qmx - notification 1"));
    EXPECT_EQ(all<PopupLayer>().size(), 1u);
    back();
    // These 300 frames after the popup closes cost neither time nor boost, because play resumes
    // with the next press.
    step(300);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(battle->m_bPaused);
    // The drain starts at 0.005 and the first hit adds 0.00002. It runs for the frame of the press
    // and the 60 after it, so 1 - 61 * 0.00502 = 0.69378 is left.
    EXPECT_NEAR(time, 1 - 61 * 0.00502, 1e-4);
    EXPECT_NEAR(g_GData->m_fMultipleTime, 59, 1e-3);

    // 0.69378 and a tenth, at 0.00504 a frame, last into the 158th frame.
    pressAs(ICON_ELEMENT_0);
    // 0.79378 / 0.00504 is about 157.5, hence 158 frames. pressAs() has already taken the first of
    // them, which leaves 157 to count.
    EXPECT_EQ(stepUntil([this] { return battle->m_pResultLayer; }), 157);
    EXPECT_EQ(battle->m_pTimeGage->m_pTimeBar->width(), 0);
    EXPECT_EQ(battle->m_nRewardNut, 20); // the boost came too late for this battle
}

TEST_F(BattleSceneTest, APauseInTheFrameOfAPoisonDoesNotHideTheResult)
{
    start();
    battle->m_pBattleIcon->front(0)->m_nType = ICON_POISON;
    // No step separates this press from the back key, so the poison and the request to pause
    // compete in one frame, and the result must win.
    player->queuePress(0);
    back();
    visitBackground();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(battle->m_pResultLayer, nullptr);
}

TEST_F(BattleSceneTest, EachButtonFollowsItsOwnFingerAndShowsItsFrontIcon)
{
    start(BATTLE_HARD);
    const auto frame = [this](int lane) { return battle->m_pLaneBtn[lane]->textureRect(); };
    // Column 1 holds the pressed pictures and column 0 the released ones, with a row for each icon
    // type. For example, showing(1, 2) starts at 428 across and 856 down.
    const auto showing = [](int column, int type) { return Rect{428.0f * column, 428.0f * type, 428, 428}; };
    const int left = player->safeLane();
    const int right = player->safeLane();

    queueTouch(TouchPhase::Began, {{0, button(left)}, {1, button(right)}});
    step();
    // A third finger on a button that is already held neither counts as a press nor releases the
    // button when it lifts.
    down(button(left), 2);
    up(button(left), 2);
    move({540, 1000}, 0);
    EXPECT_EQ(presses(), 2);
    // The safe icon of a hard lane has the lane's number as its type, so the lane also names the
    // row. The button keeps showing the icon that was pressed until its finger goes.
    EXPECT_EQ(frame(left), showing(1, left));
    EXPECT_EQ(frame(right), showing(1, right));
    // Flipping the lowest bit gives the other lane of a pair: 0 and 1, or 2 and 3.
    EXPECT_EQ(frame(left ^ 1), showing(0, player->front(left ^ 1)));

    // A finger lifted away from its button and a cancelled one both release the button, which then
    // shows the new front icon.
    up({540, 1000}, 0);
    cancel(1);
    for (int lane = 0; lane < 4; ++lane)
        EXPECT_EQ(frame(lane), showing(0, player->front(lane))) << lane;
}

TEST_F(BattleSceneTest, BothFingersOfOneEventActThoughTheFirstPoisonsAndTheBattleEndsInThatFrame)
{
    const struct {
        bool poisonFirst;
        int score, hp;
    } orders[] = {{true, 10, 50'000}, {false, 10 + 7, 50'000 - 7}};
    for (const auto& order : orders) {
        g_GData->m_nStamina = 20;
        g_GData->m_nBossNowHp = 50'000;
        start(BATTLE_HARD);
        // A rate of 100 makes the assist certain, so its 7 points show whether the hit was handled
        // before or after the poison.
        battle->m_fAssistRate = 100;
        battle->m_nAssistPower = 7;
        battle->m_pBattleIcon->front(0)->m_nType = ICON_POISON;
        const int safe = isHazard(player->front(2)) ? 3 : 2;
        const Touch poison{0, button(0)}, hit{1, button(safe)};
        const std::vector fingers = order.poisonFirst ? std::vector{poison, hit} : std::vector{hit, poison};
        queueTouch(TouchPhase::Began, fingers);
        queueTouch(TouchPhase::Ended, fingers);
        step();
        EXPECT_EQ(presses(), 2);
        EXPECT_EQ(battle->m_pNumber->m_nHitCount, 1);
        EXPECT_EQ(battle->m_pNumber->m_nScore, order.score); // no assist once the battle is over
        EXPECT_NE(battle->m_pResultLayer, nullptr);
        EXPECT_EQ(g_GData->m_nStamina, 18);

        step(40); // the hit lands on a battle that is over
        // The hit's own 10 points are never taken, since it lands after the end. With the poison
        // first the boss keeps 50,000; otherwise the assist alone leaves 49,993.
        EXPECT_EQ(g_GData->m_nBossNowHp, order.hp);
        EXPECT_EQ(savedInt(SAVE_BOSS_HP), order.hp);
    }
}

TEST_F(BattleSceneTest, APressInTheFrameInWhichTheTimeWouldRunOutWinsItBack)
{
    start();
    player->hit();
    float& time = battle->m_pTimeGage->m_fTime;
    time = 0.001f;
    player->queuePress(player->safeLane());
    step();
    EXPECT_FALSE(battle->m_bGameOver);
    // The result is 0.09596. Had the drain come first, 0.001 would have fallen below zero and
    // ended the battle.
    EXPECT_FLOAT_EQ(time, 0.001f + 0.1f - 0.00504f); // the press came before the frame's drain
    EXPECT_FLOAT_EQ(battle->m_pTimeGage->m_pTimeBar->width(), 414 * time);

    time = 0.001f;
    step();
    EXPECT_TRUE(battle->m_bGameOver);
    EXPECT_EQ(time, 0);
    EXPECT_NE(battle->m_pResultLayer, nullptr);
    player->queuePress(player->safeLane());
    step();
    EXPECT_EQ(presses(), 2);
}

TEST_F(BattleSceneTest, HardButtonsAnswerWithinTheirScaledSquareAndOneFingerPressesOne)
{
    start(BATTLE_HARD);
    tap({150, 330});
    EXPECT_FALSE(battle->m_bRunning);
    down({280, 329}); // on the first two
    EXPECT_EQ(presses(), 1);
    // -1 marks a button without a finger. The point lies on two overlapping buttons, and the first
    // one takes the finger.
    EXPECT_THAT(battle->m_nTouchId, ElementsAre(0, -1, -1, -1, -1));
}

TEST_F(BattleSceneTest, ThePauseButtonActsOnlyOnAReleaseInsideIt)
{
    start();
    constexpr Vec2 PAUSE{1030, 1870};
    down(PAUSE);
    EXPECT_EQ(battle->m_pPauseBtn->textureRect().x, 96);
    // Neither a release outside the button nor a cancelled touch opens the popup, though both
    // bring back the released picture at 0.
    up({900, 1870});
    down(PAUSE);
    cancel();
    EXPECT_EQ(battle->m_pPauseBtn->textureRect().x, 0);
    EXPECT_EQ(popup(), nullptr);

    tap(PAUSE);
    EXPECT_THAT(texts(), Contains("Finish the battle?"));
    EXPECT_EQ(popup()->m_pBtnLabel[ANSWER_FIRST]->text(), "No");
    EXPECT_FALSE(battle->m_bRunning);
}

TEST_F(BattleSceneTest, GearCountsFromTheThirdEvolutionAndRingsAlways)
{
    std::ranges::fill(g_GData->m_nPartsLevel, 3);
    std::fill_n(g_GData->m_bMedal[MEDAL_RING], 7, true); // 5.5 %
    g_GData->m_nLevel = 4;
    // Six sub parts to a group: type 7 becomes group 1, place 1.
    for (int type = 0; type < PARTS_SUB_TYPE_COUNT; ++type)
        g_GData->partsSubNew(type / 6, type % 6, type, 0, type == UPGRADE_CREATURE ? 13.9f : 0.5f);

    g_GData->m_nEvolution = 2;
    start();
    // At the second evolution the gear adds nothing, so the critical chance and the drain keep
    // their plain values of 5 and 0.005.
    EXPECT_EQ(battle->m_nAtkPower, 24);
    EXPECT_EQ(battle->m_fCritical, 5);
    EXPECT_EQ(battle->m_fAssistRate, 0);
    EXPECT_EQ(battle->m_pTimeGage->m_fTimeDrain, 0.005f);

    g_GData->m_nEvolution = 3;
    start();
    // The rings give 56 * 1.055 = 59.08, cut to 59. An uncut 56.9 would have given 60.03 and so
    // 60.
    EXPECT_EQ(battle->m_nAtkPower, 59); // 56, not 56.9, meets the rings
    EXPECT_FLOAT_EQ(battle->m_fCritical, 6.6f);
    EXPECT_FLOAT_EQ(battle->m_fAssistRate, 0.86f);
    EXPECT_EQ(battle->m_nAssistPower, 420);
    EXPECT_FLOAT_EQ(battle->m_pTimeGage->m_fBombTime, 0.2937f);
    EXPECT_FLOAT_EQ(battle->m_pTimeGage->m_fTimeDrain, 0.004895f);
}

TEST_F(BattleSceneTest, RestAndComboStreakTurnOnTheirLastPoint)
{
    const struct {
        int stamina, combo;
        float rest;
        int streak, unlocks;
    } cases[] = {{3, 99, 0, 0, 0}, {2, 100, 120, 100, 1}, {1, 100, 120, 100, 1}};
    for (const auto& one : cases) {
        // Each battle starts from a save of its own, so that what is read back is what that battle wrote.
        g_GData->m_nStamina = one.stamina;
        g_GData->m_nComboStreak = 99;
        g_GData->m_fEnergyTime = 0;
        g_GData->saveDataAll();
        start();
        player->hit(2);
        battle->m_pNumber->m_nMaxCombo = one.combo;
        player->giveUp();
        EXPECT_EQ(savedInt(SAVE_STAMINA), one.stamina == 3 ? 1 : 0);
        EXPECT_EQ(savedFloat(SAVE_ENERGY_TIME), one.rest);
        EXPECT_EQ(savedInt(SAVE_COMBO_STREAK), one.streak);
        EXPECT_EQ(countContaining(host.reports(), "unlock 29"), one.unlocks);
    }
}

TEST_F(BattleSceneTest, TheFiguresTurnTheirBreathOnTheFrame)
{
    // start() is not used because its 12 steps would run past the first turn, which comes in frame
    // 10.
    toBattle(BATTLE_NORMAL);
    battle = find<AtkModeScene>();
    // `phase` stays a reference to the live member while `was` keeps a copy from the start, so the
    // count stops at the first change.
    const auto framesToTurn = [this](const int& phase) { return stepUntil([&, was = phase] { return phase != was; }); };
    EXPECT_EQ(framesToTurn(battle->m_pShell->m_nAniDir), 10);
    // The counts follow on from each other: the boss turns in frame 10 + 12 = 22, ten frames after
    // its first breath, and again 32 frames later.
    EXPECT_EQ(framesToTurn(battle->m_pBoss->m_nAniDir), 12); // its first breath is in frame 12
    EXPECT_EQ(framesToTurn(battle->m_pBoss->m_nAniDir), 32);
}

} // namespace
