/*
 * Walks through the tutorial's steps, from the first creature attempts to the first attempt on
 * gear, and looks for places where a player could get stuck. The step lives in the game data;
 * attempts and the opening or closing of screens move it on, and a hand on the screen shows the
 * next tap. Tests often set the step directly and then check three things: the step saved, the
 * nuts left, and whether the ways out are blocked or open.
 */
#include "tests/progression/ProgressionFixture.h"

namespace {

class ProgressionTutorialTest : public ProgressionFixture {
protected:
    void reachGearTutorial()
    {
        // Stage and step have to be in place before the screen opens, because the opening itself
        // moves the step on to TUTO_GEAR.
        setCreature(3, 1);
        g_GData->m_nTutoStep = TUTO_WAIT_GEAR;
        open(LAYER_PARTS);
        ASSERT_EQ(g_GData->m_nTutoStep, TUTO_GEAR);
    }
};

TEST_F(ProgressionTutorialTest, ThreeAttemptsEarnTheGrantOnce)
{
    g_GData->m_nTutoStep = TUTO_LEVELUP;
    g_GData->m_nNut = 400;
    openCreaturePanel();
    // During the creature steps both the screen's button and the key are refused.
    tap(BACK_BUTTON);
    back();
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_UPGRADE);

    for (const int reached : {2, 3, TUTO_LEVELUP_DONE}) {
        attempt({});
        EXPECT_EQ(savedInt(SAVE_TUTO_STEP), reached);
        EXPECT_EQ(panel->m_pTutoHand, nullptr);
        confirm();
    }
    EXPECT_EQ(g_GData->m_nEvolution, 1);
    // The three attempts cost 100, 200 and nothing, so 400 nuts leave 100.
    EXPECT_EQ(g_GData->m_nNut, 100u);

    close();
    // Closing the panel pays the grant of 10,000 on top of the 100 left.
    EXPECT_EQ(savedInt(SAVE_NUT), 10'100);
    EXPECT_EQ(savedInt(SAVE_TUTO_STEP), TUTO_WAIT_GEAR);
    openCreaturePanel();
    attempt({LOSE});
    confirm();
    close();
    toLobby();
    // One more attempt costs 500, and 10,100 - 500 = 9,600 shows that leaving again paid no second
    // grant.
    EXPECT_EQ(g_GData->m_nNut, 9'600u);
    EXPECT_EQ(g_GData->m_nTutoStep, TUTO_WAIT_GEAR);
}

TEST_F(ProgressionTutorialTest, AnAttemptCountsTheCreatureStepsAndEndsTheGearStepWhateverItsOutcome)
{
    const std::string stepKey = formatted("save_%d", SAVE_TUTO_STEP);
    // Each row gives the step before and after one attempt and the draw that decides it. Wins and
    // losses are mixed to show that the outcome doesn't matter to the step.
    const struct {
        int before, after, draw;
    } steps[] = {
        {TUTO_START, TUTO_LEVELUP, LOSE},
        {TUTO_LEVELUP + 2, TUTO_LEVELUP_DONE, WIN},
        {TUTO_LEVELUP_DONE, TUTO_LEVELUP_DONE, LOSE},
        {TUTO_WAIT_GEAR, TUTO_WAIT_GEAR, WIN},
        {TUTO_GEAR, TUTO_DONE, LOSE},
        {TUTO_DONE, TUTO_DONE, WIN},
    };
    setCreature(2, 1);
    g_GData->m_nNut = 1'000'000;
    openCreaturePanel();
    for (const auto& [before, after, draw] : steps) {
        g_GData->m_nTutoStep = before;
        forget();
        attempt({draw});
        EXPECT_EQ(g_GData->m_nTutoStep, after) << before;
        // A step that moves is saved at once; the others are not written.
        const bool written = std::ranges::any_of(
            store.flushes, [&](const Lines& keys) { return std::ranges::find(keys, stepKey) != keys.end(); });
        EXPECT_EQ(written, before != after) << before;
        if (written) {
            EXPECT_EQ(savedInt(SAVE_TUTO_STEP), after);
        }
        confirm();
    }
    // Three of the six draws win, which takes the creature from level 1 to 4.
    EXPECT_EQ(g_GData->m_nLevel, 4);
}

TEST_F(ProgressionTutorialTest, APennilessPlayerGetsThroughTheCreatureSteps)
{
    g_GData->m_nTutoStep = TUTO_LEVELUP;
    g_GData->m_nNut = 30;
    // Opening the panel raises the nuts to the price of the next attempt, 100 and then 200. The
    // third attempt is free, so the balance stays at 0.
    for (const unsigned toppedUp : {100u, 200u, 0u}) {
        toLobby();
        openCreaturePanel();
        EXPECT_EQ(g_GData->m_nNut, toppedUp);
        EXPECT_NE(panel->m_pTutoHand, nullptr);
        attempt({});
        confirm();
        // A kept panel is not topped up again, so it has to let the player go: the lobby answers again.
        close();
        EXPECT_EQ(g_menuScene->m_pMenuLayer->m_pTutoHand, nullptr);
        open(LAYER_BOSS);
    }
    EXPECT_EQ(savedInt(SAVE_TUTO_STEP), TUTO_WAIT_GEAR);
}

TEST_F(ProgressionTutorialTest, TheThirdEvolutionLeadsThroughTheGearToTheEnd)
{
    setCreature(2, 10);
    g_GData->m_nTutoStep = TUTO_WAIT_GEAR;
    g_GData->m_bTutoParts = false;
    g_GData->m_nNut = 14'999;
    // The first visit explains the abilities and saves that it did. The creature is still at stage
    // 2, so no hand appears yet.
    open(LAYER_PARTS);
    EXPECT_THAT(texts(), Contains("Description of ability"));
    EXPECT_TRUE(store.getBool("save_33"));
    answer(ANSWER_FIRST);
    expectNoDialogLeft();
    EXPECT_EQ(gear()->m_pTutoHand, nullptr);
    close();

    openCreaturePanel();
    attempt({});
    confirm();
    close();
    const Node* badge = g_menuScene->m_pMenuLayer->m_pPartsNew;
    EXPECT_TRUE(badge->isVisible());

    open(LAYER_PARTS);
    EXPECT_EQ(popup(), nullptr);
    ASSERT_NE(gear()->m_pTutoHand, nullptr);
    // The forearm can be tapped although the hand is up; its details then refuse to close, which
    // leaves the level-up button as the way on.
    openDetails(PARTS_FOREARM);
    tap(details()->m_pCloseBtn);
    ASSERT_NE(details(), nullptr);
    tap(details()->m_pLevelUpBtn);
    step(SLIDE_STEPS);
    panel = g_menuScene->m_pPartsUpgradeLayer[PARTS_FOREARM];
    // The player began with 14,999, so the nuts have been topped up for this attempt.
    EXPECT_EQ(g_GData->m_nNut, 15'000u);
    tap(BACK_BUTTON);
    ASSERT_TRUE(g_menuScene->m_bPartsUpgrade);

    attempt({});
    EXPECT_EQ(savedInt(SAVE_TUTO_STEP), TUTO_DONE);
    EXPECT_EQ(g_GData->m_nPartsLevel[PARTS_FOREARM], 2);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(ProgressionTutorialTest, AnyTapTakesTheGearScreensHandAwayAndDoesNothingElse)
{
    reachGearTutorial();
    tap(gear()->m_pPartsSprite[PARTS_HELM]);
    EXPECT_EQ(details(), nullptr);
    // The tap on the helm is used up by removing the hand, after which the screen can be left
    // normally.
    EXPECT_EQ(gear()->m_pTutoHand, nullptr);
    close();
}

TEST_F(ProgressionTutorialTest, TheGearScreenWorksWhenTheTutorialHasEndedElsewhere)
{
    g_GData->m_nNut = 7'500;
    reachGearTutorial();
    back();
    openCreaturePanel();
    // An attempt on the creature ends the gear step too, while the gear screen opened earlier
    // still has its hand.
    attempt({WIN});
    confirm();
    close();
    ASSERT_EQ(g_GData->m_nTutoStep, TUTO_DONE);

    // A leftover hand would swallow this tap, and the details would not open.
    openDetails(PARTS_HELM);
    EXPECT_EQ(gear()->m_pTutoHand, nullptr);
}

TEST_F(ProgressionTutorialTest, GearThatCannotBePaidOrRaisedLetsThePlayerGo)
{
    setGear(PARTS_FOREARM, 0, 2);
    setGear(PARTS_SWORD, 6, 15);
    reachGearTutorial();
    openGearPanel(PARTS_FOREARM);
    // The nuts don't cover this attempt, so a dialog answers the tap. The panel must then let the
    // player leave, or the tutorial would be a dead end.
    tap(panel->m_pUpgradeBtn);
    answer(ANSWER_FIRST);
    tap(BACK_BUTTON);
    ASSERT_FALSE(g_menuScene->m_bPartsUpgrade);

    // At the last level of the last rank no attempt is possible, so these details have to close as
    // well.
    openDetails(PARTS_SWORD);
    tap(details()->m_pCloseBtn);
    close();
}

TEST_F(ProgressionTutorialTest, AGearScreenDroppedFromItsOwnSlideIsReplaced)
{
    g_GData->m_nTutoStep = TUTO_WAIT_GEAR;
    g_GData->m_bTutoParts = false;
    tap(toLobby()->m_pMenuLayer->m_pMenuBtn[LAYER_PARTS]);
    // The creature reaches stage 3 while the gear screen is still sliding in, so that screen is
    // out of date before it arrives.
    setCreature(3, 1);
    // Leaves time for two slides, as the replacement has to come in too.
    step(2 * SLIDE_STEPS);
    answer(ANSWER_FIRST);
    // The explanation may appear once, not once for each of the two screens.
    expectNoDialogLeft();
    ASSERT_NE(gear(), nullptr);
    EXPECT_NE(gear()->m_pTutoHand, nullptr);
    back();
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_NONE);
}

} // namespace
