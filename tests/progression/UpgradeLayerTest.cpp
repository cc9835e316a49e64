/*
 * Drives the upgrade panel of the creature and of the gear pieces with touches, the back key and
 * scripted dice, then compares texts, sounds, saved values and host reports. A typical test sets
 * level and gems in the shared game data, opens a panel and runs an attempt; the attempt pays its
 * price, draws a number and leaves a result that must be confirmed before the next offer shows.
 * Scripted integers are used up in the order of the draws, so an additional draw would shift the
 * outcomes behind it. Later tests follow touches and the back key through slides, attempts and
 * neighbouring screens.
 */
#include "tests/progression/ProgressionFixture.h"

namespace {

// A tap here flips m_bUpSelect, the switch that makes one press of the upgrade button repeat
// failed attempts.
constexpr Vec2 TOGGLE_CAPTION{450, 150};

class UpgradeLayerTest : public ProgressionFixture {
protected:
    // A billion gems keeps prices out of the way; tests about paying put their own amount in after
    // this.
    UpgradeLayerTest() { g_GData->m_nNut = 1'000'000'000; }
};

TEST_F(UpgradeLayerTest, ExactGemsBuyALevelAndOneLessBuysNothing)
{
    setCreature(2, 3);
    // One gem below the price of 3,000, so the press must end in the dialog with the gems and the
    // offer unchanged.
    g_GData->m_nNut = 2'999;
    openCreaturePanel();
    const std::string offer = "Level up|Level| 3/10|22|23|Power|3,000|Success Rate :| 62.778%|Until succeed|Level up";
    EXPECT_EQ(textsOf(panel), offer);

    tap(panel->m_pUpgradeBtn);
    EXPECT_THAT(texts(), Contains("Not enough gems"));
    answer(ANSWER_FIRST);
    expectNoDialogLeft();
    EXPECT_EQ(g_GData->m_nNut, 2'999u);
    EXPECT_EQ(textsOf(panel), offer);

    // Exactly the price now, so the saved amount must come out as 0: the comparison with the price
    // has to let equality through.
    g_GData->m_nNut = 3'000;
    forget();
    EXPECT_NEAR(attempt({WIN}), 42, 1);
    EXPECT_EQ(savedInt(SAVE_NUT), 0);
    EXPECT_EQ(savedInt(SAVE_LEVEL), 4);
    EXPECT_THAT(audio.effects, ElementsAre(SOUND_MAIN_BUTTON, SOUND_SHORT_ATTEMPT, SOUND_SUCCESS));
    // The result view already shows the new level and its rate, 61.667% instead of 62.778%, but
    // neither a next power nor a price until it is confirmed.
    EXPECT_EQ(textsOf(panel),
              "Level up|Level| 4/10|23|Power|Success Rate :| 61.667%|SUCCESS|Until succeed|Confirm|Share");
    EXPECT_EQ(panel->m_pDim->opacity(), 255);

    confirm();
    step(13);
    EXPECT_EQ(textsOf(panel), "Level up|Level| 4/10|23|24|Power|3,500|Success Rate :| 61.667%|Until succeed|Level up");
    EXPECT_EQ(panel->m_pDim->opacity(), 0);
    close();
    // The lobby's own label has to follow the new power after the panel has closed.
    EXPECT_EQ(g_menuScene->m_pMenuLayer->m_pPowerLabel->text(), "23");
}

TEST_F(UpgradeLayerTest, AnOpenPanelLeavesTheAnswersOfOtherScreensDialogs)
{
    openGearPanel(PARTS_SWORD);
    // These ids belong to dialogs of other owners. The answer lies in shared fields, so a panel
    // that cleared it without checking the type would rob the screen that asked.
    for (const int id : {POPUP_TUTO_PARTS, POPUP_SUB_OPTION_CHANGE, POPUP_PARTS_LOCKED}) {
        g_GData->m_nPopupType = id;
        g_GData->m_nPopupResult = ANSWER_FIRST;
        g_GData->m_bPopupEnd = true;
        step(2);
        EXPECT_TRUE(g_GData->m_bPopupEnd) << id;
        EXPECT_EQ(g_GData->m_nPopupResult, ANSWER_FIRST) << id;
    }
    // This id is the panel's own, and one frame is enough for it to take the answer and empty the
    // mailbox.
    g_GData->m_nPopupType = POPUP_SUB_OPTION_NEW;
    step();
    EXPECT_FALSE(g_GData->m_bPopupEnd);
    EXPECT_EQ(g_GData->m_nPopupResult, ANSWER_NONE);
}

TEST_F(UpgradeLayerTest, TheRollSucceedsOnlyBelowTheRateInThousandths)
{
    setCreature(1, 2); // 76.25 % for 700 gems
    openCreaturePanel();
    // The rate of 76.25% becomes 76,250 out of 100,000. A draw wins when it is strictly below
    // that, so 76,250 itself loses and 76,249 further down wins.
    attempt({76'250});
    EXPECT_THAT(dice.draws, ElementsAre("int 0..99999"));
    EXPECT_EQ(g_GData->m_nLevel, 2);
    // A failed attempt costs as much as a successful one: 1,000,000,000 - 700 = 999,999,300.
    EXPECT_EQ(savedInt(SAVE_NUT), 999'999'300);
    EXPECT_EQ(textsOf(panel),
              "Level up|Level| 2/5|11|12|Power|Success Rate :| 76.250%|FAILURE|Until succeed|Confirm|Share");
    EXPECT_EQ(panel->m_pResultLabel->color(), RED);
    EXPECT_THAT(host.reports(), IsSupersetOf({"unlock 94", "step 95", "step 96"}));
    EXPECT_EQ(audio.effects.back(), SOUND_FAILURE);

    confirm();
    attempt({76'249});
    EXPECT_EQ(g_GData->m_nLevel, 3);
    EXPECT_EQ(panel->m_pResultLabel->color(), YELLOW);
}

TEST_F(UpgradeLayerTest, ARateOfAHundredAlwaysWinsAndOneOfNothingNeverDoes)
{
    setCreature(0, 1);
    openCreaturePanel();
    const struct {
        float rate;
        int draw;
        bool wins;
    } cases[] = {{100, 99'999, true}, {150, 99'999, true}, {0, 0, false}, {-5, 0, false}};
    for (const auto& [rate, draw, wins] : cases) {
        g_GameDB->m_CreatureData[0].m_fUpRate = rate;
        // A win raises the level to 2, where another rate would apply, so every round starts again
        // from level 1, whose rate was just overwritten.
        g_GData->m_nLevel = 1;
        attempt({draw});
        EXPECT_EQ(g_GData->m_nLevel, wins ? 2 : 1) << rate;
        confirm();
    }
}

TEST_F(UpgradeLayerTest, UntilSucceedEndsWithTheGemsASuccessOrTheToggle)
{
    setCreature(1, 1);
    // Enough for three attempts at 500 gems: 1,999 - 1,500 = 499. The fourth scripted loss has to
    // stay undrawn.
    g_GData->m_nNut = 1'999;
    openCreaturePanel();
    tap(TOGGLE_CAPTION);
    EXPECT_EQ(frameX(panel->m_pUpSelectBtn), 70);
    attempt({LOSE, LOSE, LOSE, LOSE});
    EXPECT_EQ(dice.draws.size(), 3u);
    EXPECT_EQ(g_GData->m_nNut, 499u);
    // Running out of gems in the middle of a series ends in the ordinary failure view; the "Not
    // enough gems" dialog is for a press that cannot pay at all.
    EXPECT_EQ(popup(), nullptr);
    EXPECT_THAT(texts(), Contains("FAILURE"));

    confirm();
    g_GData->m_nNut = 10'000;
    // The series stops at its first success, so two payments of 500 leave 9,000 and the second win
    // is not used.
    attempt({LOSE, WIN, WIN});
    EXPECT_EQ(g_GData->m_nLevel, 2);
    EXPECT_EQ(g_GData->m_nNut, 9'000u);

    confirm();
    dice.integers = {LOSE, LOSE, LOSE};
    tap(panel->m_pUpgradeBtn);
    // Level 2 costs 700, and 9,000 - 2 * 700 = 7,600 means that the second attempt has been paid
    // for but has not shown its result yet.
    stepUntil([] { return g_GData->m_nNut == 7'600; });
    EXPECT_THAT(texts(), Not(Contains("FAILURE")));
    // Switching off during an attempt doesn't break it off. It runs to its result, and the
    // unchanged 7,600 proves that no third one was paid.
    tap(TOGGLE_CAPTION);
    awaitResult();
    EXPECT_EQ(g_GData->m_nNut, 7'600u);

    // Switched on again before closing, so that the checks below can show that closing resets both
    // the flag and the picture.
    tap(TOGGLE_CAPTION);
    confirm();
    close();
    EXPECT_FALSE(panel->m_bUpSelect);
    EXPECT_EQ(frameX(panel->m_pUpSelectBtn), 0);
}

TEST_F(UpgradeLayerTest, AnEvolutionIsFreeAndSureAndReachesTheOtherScreens)
{
    setCreature(1, 5);
    // With no gems at all, an evolution that asked for a price could not go through.
    g_GData->m_nNut = 0;
    // The gear screen is visited before the evolution and not opened again, so its creature
    // picture has to be changed by the evolution itself.
    open(LAYER_PARTS);
    close();
    openCreaturePanel();
    EXPECT_EQ(textsOf(panel), "Evolution|Bad Cupid|Puppeteer|14|20|Power|5/5|1/10|Level|Evolution");
    EXPECT_EQ(panel->m_pUpgradeBtn->position(), (Vec2{540, 310}));
    EXPECT_EQ(panel->m_pEvolutionParticle->position(), (Vec2{540, 310}));
    // The toggle is hidden here but still answers at its place.
    for (const bool on : {true, false}) {
        tap(TOGGLE_CAPTION);
        EXPECT_EQ(panel->m_bUpSelect, on);
        EXPECT_EQ(audio.effects.back(), SOUND_TOGGLE);
    }

    forget();
    // The longer attempt returns about 150 here, against about 42 for the plain level-up in the
    // first test.
    EXPECT_NEAR(attempt({}), 150, 1);
    // No draw may happen: an evolution succeeds without a roll.
    EXPECT_THAT(dice.draws, IsEmpty());
    // Nothing to pay, but the gems are still settled and saved.
    EXPECT_THAT(store.flushes, Contains(ElementsAre("save_6")));
    EXPECT_THAT(audio.effects, ElementsAre(SOUND_MAIN_BUTTON, SOUND_LONG_ATTEMPT, SOUND_EVOLUTION));
    EXPECT_EQ(savedInt(SAVE_EVOLUTION), 2);
    EXPECT_EQ(textsOf(panel), "Evolution|Puppeteer|20|Power|1/10|Level|Confirm|Share");
    for (const Sprite* creature :
         {panel->m_pItemSprite, gear()->m_pCharSprite, g_menuScene->m_pMenuLayer->m_pCharSprite})
        EXPECT_EQ(pictureOf(creature), "char/creature_F_2.png");

    confirm();
    // The new creature starts at level 1 of 10, so the panel turns from an evolution back into a
    // level-up with price, rate and toggle, and its button returns from 310 to 460.
    EXPECT_EQ(textsOf(panel), "Level up|Level| 1/10|20|21|Power|2,000|Success Rate :| 65.000%|Until succeed|Level up");
    EXPECT_EQ(panel->m_pUpgradeBtn->y(), 460);

    // Only a success moves the result's buttons.
    g_GData->m_nNut = 4'000;
    attempt({LOSE});
    // The evolution's success put the button at 310. This failure leaves it there although the
    // panel is a level-up now, and the next success moves it to 460.
    EXPECT_EQ(panel->m_pOkBtn->y(), 310);
    confirm();
    attempt({WIN});
    EXPECT_EQ(panel->m_pOkBtn->y(), 460);
}

TEST_F(UpgradeLayerTest, ARankUpRetriesAtItsOwnPriceAndFillsTheOldRanksSlot)
{
    // With effects off no particle may be created on the whole way through, which the last line of
    // the test checks.
    g_GData->m_bOptFlag[OPT_EFFECT] = false;
    setGear(PARTS_HELM, 2, 14);
    openGearPanel(PARTS_HELM);
    EXPECT_EQ(
        textsOf(panel),
        "Level up|Level| 14/15|10.80%|11.00%|Hit recovery|728,000|Success Rate :| 14.295%|Until succeed|Level up");
    // Level 14 of 15 becomes the last level of this rank, so the next offer is a rank-up with
    // names in place of levels.
    attempt({WIN});
    confirm();
    const std::string offer = "Upgrade|Advance helmet|Runet helmet|11.00%|11.70%|Hit recovery|7,800,000|"
                              "Success Rate :| 80.000%|Until succeed|Upgrade";
    EXPECT_EQ(textsOf(panel), offer);

    forget();
    // At 80% the draw 80,000 is the first that loses. Unlike a failed level-up, a failed rank-up
    // must not report "unlock 94".
    attempt({80'000});
    EXPECT_THAT(host.reports(), Not(Contains("unlock 94")));
    confirm();
    EXPECT_EQ(textsOf(panel), offer);

    tap(TOGGLE_CAPTION);
    forget();
    // The first two numbers are the rolls, a loss and then a win. The other three make the new
    // option: its kind, a number from 0 to 99 that picks the grade, and its value.
    attempt({80'000, 79'999, PARTS_SWORD, 90, 120});
    EXPECT_THAT(dice.draws, ElementsAre("int 0..99999", "int 0..99999", "int 0..6", "int 0..99", "int 105..130"));
    EXPECT_THAT(audio.effects,
                ElementsAre(SOUND_MAIN_BUTTON, SOUND_LONG_ATTEMPT, SOUND_FAILURE, SOUND_LONG_ATTEMPT, SOUND_EVOLUTION));
    // Paid so far are one level-up and three rank-up attempts, the single failure and the two of
    // the series: 1,000,000,000 - 728,000 - 23,400,000 = 975,872,000.
    EXPECT_EQ(savedInt(SAVE_NUT), 1'000'000'000 - 728'000 - 3 * 7'800'000);
    EXPECT_EQ(store.getInt("save_26_1"), 3);
    // The keys end in the kind of gear and the slot. The helmet has just gone from rank 2 to 3,
    // and the option is filed under 2, the rank it left.
    EXPECT_EQ(store.getInt("save_27_1_2"), PARTS_SWORD);
    // The draw of 90 has become grade 4.
    EXPECT_EQ(store.getInt("save_28_1_2"), 4);
    EXPECT_EQ(store.getFloat("save_29_1_2"), 120);
    EXPECT_THAT(texts(), IsSupersetOf({"New option", "Sub power", "120"}));
    // The dialog about the new option lies over the result, so it has to be answered before the
    // panel can be confirmed.
    answer(ANSWER_FIRST);
    expectNoDialogLeft();
    EXPECT_EQ(textsOf(panel),
              "Upgrade|Runet helmet|11.70%|Hit recovery|Success Rate :| 40.000%|SUCCESS|Until succeed|Confirm|Share");

    confirm();
    EXPECT_EQ(textsOf(panel),
              "Level up|Level| 1/15|11.70%|11.90%|Hit recovery|104,000|Success Rate :| 40.000%|Until succeed|Level up");
    tap(BACK_BUTTON);
    step(SLIDE_STEPS);
    EXPECT_EQ(pictureOf(gear()->m_pPartsSprite[PARTS_HELM]), "parts/parts_1_3.png");
    EXPECT_EQ(gear()->m_pPartsLvNumLabel[PARTS_HELM]->text(), "1");
    // The helmet's new option is of the sword's kind, so the sword's figure on the gear screen is
    // checked too.
    EXPECT_EQ(gear()->m_pInfoNumLabel[PARTS_SWORD]->text(), "510");
    EXPECT_THAT(all<ParticleEffect>(), IsEmpty());
}

TEST_F(UpgradeLayerTest, TheLastLevelClosesThePanelForGood)
{
    // One level below the creature's last, so a single win reaches the end.
    setCreature(11, 9998);
    setGear(PARTS_ARMOR, 6, 14);
    openCreaturePanel();
    attempt({WIN});
    // With nothing left to offer, confirming the result also closes the panel; no back key is
    // sent.
    confirm();
    step(SLIDE_STEPS);
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_NONE);
    EXPECT_EQ(g_menuScene->m_pMenuLayer->m_pMenuLabel[LAYER_UPGRADE]->text(), "Max");

    openGearPanel(PARTS_ARMOR);
    EXPECT_THAT(texts(), IsSupersetOf({"1985", "2000", "7,000,000"}));
    attempt({WIN});
    // For gear the back key confirms the last result, and that has to close the panel as well.
    back();
    EXPECT_FALSE(g_menuScene->m_bPartsUpgrade);
    openDetails(PARTS_ARMOR);
    EXPECT_EQ(details()->m_pLevelUpLabel->text(), "Max");
    // A piece at its maximum must not open the panel again from the details.
    tap(details()->m_pLevelUpBtn);
    EXPECT_FALSE(g_menuScene->m_bPartsUpgrade);
}

TEST_F(UpgradeLayerTest, ShareSendsTheScreenAndAFailedCaptureLeavesThePanelAlive)
{
    openCreaturePanel();
    attempt({WIN});
    const auto shares = [this] { return countContaining(host.calls, "screenshot.png"); };
    // The failure comes first, so the second round also shows that the share button still works
    // after it.
    for (const bool succeeds : {false, true}) {
        renderer.capturesSucceed = succeeds;
        tap(panel->m_pShareBtn);
        EXPECT_TRUE(panel->m_bCapture);
        step(2);
        EXPECT_EQ(shares(), succeeds ? 1 : 0);
        // The count remains 1 in the second round, because a successful capture adds no such line.
        EXPECT_EQ(countContaining(log, "screen capture failed"), 1);
    }
    confirm();
    EXPECT_FALSE(panel->m_bUpgrading);
}

TEST_F(UpgradeLayerTest, AButtonHeldAcrossTheBackKeyDoesNotAct)
{
    const auto holdAcrossBackKey = [this](const Sprite* button) {
        const Vec2 place = centreOf(button);
        down(place);
        // A frame other than 0 means the press was accepted; without this the rest would pass even
        // if the touch had missed.
        EXPECT_GT(frameX(button), 0);
        // The back key takes the panel away under the finger, so the release must bring the button
        // up without acting.
        back();
        up(place);
        EXPECT_EQ(frameX(button), 0);
        step(SLIDE_STEPS);
    };
    setCreature(3, 1);
    openCreaturePanel();
    holdAcrossBackKey(panel->m_pUpgradeBtn);
    openGearPanel(PARTS_SWORD);
    holdAcrossBackKey(panel->m_pUpgradeBtn);
    EXPECT_EQ(g_GData->m_nNut, 1'000'000'000u);

    openGearPanel(PARTS_SWORD);
    // A result is needed here, because the share button belongs to the result view.
    attempt({WIN});
    holdAcrossBackKey(panel->m_pShareBtn);
    EXPECT_EQ(countContaining(host.calls, "screenshot.png"), 0);
}

TEST_F(UpgradeLayerTest, TheBackKeyWaitsForTheSlideAndForTheAttempt)
{
    setCreature(3, 1);
    openDetails(PARTS_DAGGER);
    tap(details()->m_pLevelUpBtn);
    // This panel is opened by hand to catch it in mid-slide, so the pointer has to be set here.
    panel = g_menuScene->m_pPartsUpgradeLayer[PARTS_DAGGER];
    back();
    step(SLIDE_STEPS);
    // The rest of the test works on this panel, so it stops here if the early back key has closed
    // it.
    ASSERT_TRUE(g_menuScene->m_bPartsUpgrade);

    tap(panel->m_pUpgradeBtn);
    // During an attempt neither the key nor the button on the screen may close the panel, since
    // the gems are already paid.
    back();
    tap(BACK_BUTTON);
    awaitResult();
    // The first back key after the result only confirms it, and the next one closes the panel.
    back();
    EXPECT_FALSE(panel->m_bUpgrading);
    ASSERT_TRUE(g_menuScene->m_bPartsUpgrade);

    back();
    step(SLIDE_STEPS);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(gear()->isVisible() && gear()->m_bOpen);
    EXPECT_EQ(gear()->position(), Vec2{});
}

TEST_F(UpgradeLayerTest, NoTwoScreensEverTakeTheSameTouch)
{
    setCreature(3, 1);
    // Every frame of every slide and pop-in is probed at the buttons that the screens have in one place.
    const auto probe = [this] {
        for (int frame = 0; frame < SLIDE_STEPS; ++frame) {
            down(frame % 2 == 0 ? BACK_BUTTON : Vec2{720, 460});
            // A screen holds m_pTouchNode while it follows a finger, so two screens with one set
            // would both act on the same touch.
            EXPECT_LE(std::ranges::count_if(all<Screen>(), [](const Screen* s) { return s->m_pTouchNode; }), 1);
            // The cancel keeps a probe from pressing anything. It is only queued, so the step
            // after the loop gives the last one a frame to arrive.
            queueTouch(TouchPhase::Cancelled, {{0, {}}});
        }
        step();
    };
    openCreaturePanel();
    back();
    probe();
    open(LAYER_PARTS);
    // The helmet comes round twice, so a panel that has been used and closed before is probed as
    // well.
    for (const int kind : {PARTS_HELM, PARTS_SWORD, PARTS_HELM}) {
        tap(gear()->m_pPartsSprite[kind]);
        probe();
        tap(details()->m_pLevelUpBtn);
        probe();
        panel = g_menuScene->m_pPartsUpgradeLayer[kind];
        attempt({WIN});
        confirm();
        tap(BACK_BUTTON);
        probe();
    }
    // Two wins for the helmet and one for the sword are all that may have changed; any other value
    // would mean that a probe had pressed a button.
    EXPECT_THAT(g_GData->m_nPartsLevel, ElementsAre(1, 3, 1, 1, 1, 2));
    EXPECT_EQ(g_GData->m_nLevel, 1);
}

} // namespace
