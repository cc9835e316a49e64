/*
 * Covers the details of one piece of gear: its texts, its level-up button and the videos that
 * re-roll a sub ability. The fixture gives helm and sword the same three sub abilities and opens
 * the helm's details. A re-roll runs from the offer through the host's reward callback to a wait
 * counted in frames, and only then draws from the scripted dice. Several tests interrupt that
 * chain to see which slot changes, if any.
 */
#include "tests/progression/ProgressionFixture.h"

namespace {

class PartsInfoLayerTest : public ProgressionFixture {
protected:
    PartsInfoLayerTest()
    {
        // Both pieces hold equal values, so a grant that lands on the wrong one shows up as a
        // difference. The fourth slot stays empty.
        for (const int kind : {PARTS_HELM, PARTS_SWORD}) {
            setGear(kind, 3, 5);
            g_GData->partsSubNew(kind, 0, PARTS_DAGGER, 0, 0.05f);
            g_GData->partsSubNew(kind, 1, PARTS_ARMOR, 2, 30);
            g_GData->partsSubNew(kind, 2, PARTS_SWORD, 1, 40);
        }
        openDetails(PARTS_HELM);
    }

    void askForVideo(int slot)
    {
        forget();
        tap(details()->m_pRefreshBtn[slot]);
        acceptVideo(VIDEO_SUB_OPTION_CHANGE);
    }

    /// Its re-roll will be a power of 10.
    void finishVideo()
    {
        // A re-roll takes three draws: the kind, a number from 0 to 99 and the value. Appending
        // them keeps the draws of an earlier video first in the queue.
        dice.integers.insert(dice.integers.end(), {UPGRADE_CREATURE, 99, 10});
        cppRewaredVideo();
        step();
    }

    static std::vector<float> valuesOf(int kind)
    {
        // Copies the first three slots; the range ends before the empty fourth.
        return {g_GData->m_fPartsSubValue[kind], g_GData->m_fPartsSubValue[kind] + 3};
    }
};

TEST_F(PartsInfoLayerTest, ShowsTheGearAndClosesByButtonOrBackKey)
{
    EXPECT_EQ(textsOf(details()), "Helm|Main ability|Sub ability|Runet helmet|Level|5|/15|Hit recovery|12.500%|"
                                  "Sub attack rate|0.050%|Stamina|30|Sub power|40|Empty|Empty|Empty|Close|Level up");
    // Ranks count from 0, so rank 3 lights four stars.
    EXPECT_EQ(std::ranges::count_if(details()->m_pRankBatch->children(),
                                    [](const auto& star) { return frameX(star.get()) == 108; }),
              4);
    EXPECT_EQ(details()->m_pSubNameLabel[1]->color(), (Color{50, 50, 255}));

    forget();
    // An empty slot has nothing to re-roll, so its button makes no offer, and the screen's back
    // button beneath the details is out of reach.
    tap(details()->m_pRefreshBtn[3]);
    tap(BACK_BUTTON);
    EXPECT_EQ(popup(), nullptr);
    tap(details()->m_pCloseBtn);
    EXPECT_EQ(find<PartsInfoLayer>(), nullptr);
    EXPECT_FALSE(gear()->m_pDim->isVisible());
    EXPECT_THAT(audio.effects, IsEmpty());

    openDetails(PARTS_SWORD);
    back();
    EXPECT_EQ(details(), nullptr);
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_PARTS);
}

TEST_F(PartsInfoLayerTest, LockedGearExplainsItselfEvenWhenTheFingerSlidesOff)
{
    // Below stage 3 the press leads to the explanation even if the finger lifts elsewhere. At
    // stage 3 the same gesture does nothing.
    for (const int stage : {2, 3}) {
        setCreature(stage, 1);
        down(centreOf(details()->m_pLevelUpBtn));
        up({10, 10});
        EXPECT_EQ(countContaining(texts(), "Available after evolving"), stage == 2 ? 1 : 0);
        if (popup())
            answer(ANSWER_FIRST);
        expectNoDialogLeft();
        EXPECT_FALSE(g_menuScene->m_bPartsUpgrade);
    }
}

TEST_F(PartsInfoLayerTest, TheLevelUpButtonLeadsOnUntilTheLastLevelOfTheLastRank)
{
    setCreature(3, 1);
    // Closes the helm's details from the fixture, since each state opens its own.
    back();
    const struct {
        int rank, level;
        // Level 15 ends a rank: at rank 5 the button still leads on to the next rank, and at rank
        // 6 it is grey and dead.
        const char* caption;
        Color color;
    } states[] = {{0, 14, "Level up", WHITE}, {5, 15, "Upgrade", WHITE}, {6, 15, "Max", DISABLED_GREY}};
    for (const auto& [rank, level, caption, color] : states) {
        setGear(PARTS_DAGGER, rank, level);
        openDetails(PARTS_DAGGER);
        EXPECT_EQ(details()->m_pLevelUpLabel->text(), caption);
        EXPECT_EQ(details()->m_pLevelUpLabel->color(), color);
        EXPECT_EQ(details()->m_pLevelUpBtn->color(), color);

        const bool leads = color == WHITE;
        down(centreOf(details()->m_pLevelUpBtn));
        EXPECT_EQ(frameX(details()->m_pLevelUpBtn), leads ? 453 : 0);
        up(centreOf(details()->m_pLevelUpBtn));
        ASSERT_EQ(g_menuScene->m_bPartsUpgrade, leads);
        EXPECT_EQ(details() == nullptr, leads);
        step(SLIDE_STEPS);
        back();
        step(SLIDE_STEPS);
    }
}

TEST_F(PartsInfoLayerTest, AVideoRerollsItsSlotAfterThirtyFramesOnce)
{
    askForVideo(1);
    finishVideo();
    // Neither the button nor the key may close the details during the wait, or the granted re-roll
    // would be lost.
    tap(details()->m_pCloseBtn);
    back();
    step(25);
    ASSERT_NE(details(), nullptr);
    EXPECT_THAT(dice.draws, IsEmpty());

    step();
    EXPECT_THAT(dice.draws, ElementsAre("int 0..6", "int 0..99", "int 9..10"));
    EXPECT_EQ(store.getFloat("save_29_1_1"), 10);
    EXPECT_EQ(details()->m_pSubNameLabel[1]->text(), "Power");
    EXPECT_EQ(details()->m_pSubValueLabel[1]->text(), "10");
    EXPECT_EQ(gear()->m_pPowerNumLabel->text(), "11");

    // This callback has no accepted offer behind it, so the draws stay at the three already made.
    finishVideo();
    step(40);
    EXPECT_EQ(dice.draws.size(), 3u);
}

TEST_F(PartsInfoLayerTest, ADeclinedOfferDoesNotRedirectAPendingVideo)
{
    askForVideo(1);
    tap(details()->m_pRefreshBtn[2]);
    // Turning down slot 2 must leave slot 1 as the target, which is why 30 becomes 10 and 40
    // stays.
    answer(ANSWER_SECOND);
    finishVideo();
    step(40);
    EXPECT_THAT(valuesOf(PARTS_HELM), ElementsAre(0.05f, 10, 40));
}

TEST_F(PartsInfoLayerTest, TwoVideosCloseTogetherEachRerollTheirOwnSlot)
{
    askForVideo(1);
    tap(details()->m_pRefreshBtn[2]);
    step(12);
    finishVideo();
    // The second offer is accepted only after the first reward has come in, while the first
    // re-roll is still waiting.
    answer(ANSWER_FIRST);
    step();
    // Makes sure the waits really overlap; otherwise the test would prove nothing about two videos
    // at once.
    ASSERT_GT(g_GData->m_nSubChangeWait, 0);
    finishVideo();
    step(40);
    EXPECT_THAT(valuesOf(PARTS_HELM), ElementsAre(0.05f, 10, 10));
}

TEST_F(PartsInfoLayerTest, AGrantIsDroppedOnceItsDetailsHaveClosed)
{
    // It arrives with no details open, with another gear's, and with the same gear's again.
    for (const int reopened : {-1, PARTS_SWORD, PARTS_HELM}) {
        askForVideo(1);
        back();
        if (reopened >= 0)
            openDetails(reopened);
        finishVideo();
        EXPECT_EQ(g_GData->m_nSubChangeWait, 0);
        if (details())
            back();
        openDetails(PARTS_HELM);
    }

    askForVideo(1);
    finishVideo();
    // Closes the whole screen during the wait instead of just the details, and the wait has to end
    // with it.
    g_menuScene->closeLayer();
    step(SLIDE_STEPS);
    EXPECT_EQ(g_GData->m_nSubChangeWait, 0);
    openDetails(PARTS_SWORD);
    // Longer than the thirty-frame wait, so a leftover re-roll would have struck the sword by now.
    step(40);
    for (const int kind : {PARTS_HELM, PARTS_SWORD})
        EXPECT_THAT(valuesOf(kind), ElementsAre(0.05f, 30, 40));
}

} // namespace
