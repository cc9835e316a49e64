/*
 * Drives the creature screen with simulated touches and checks what it pays, how it scrolls and
 * how its dialogs stack. Tests set the evolution stage where they need one, open the screen from
 * the lobby, and then touch either fixed points or the present centre of a button. The fixed
 * points hold only until the list is scrolled. Outcomes are read from g_GData, the store, the
 * recorded sounds and the labels on show.
 */
#include "tests/side/SideFixture.h"

#include <cstring>

namespace {

// Reward buttons on the screen, before any scrolling.
constexpr Vec2 STAGE_0{230, 1087};
constexpr Vec2 STAGE_1{540, 1087};

class DicLayerTest : public SideFixture {
protected:
    static DicInLayer* grid() { return g_menuScene->m_pDicLayer->m_pDicInLayer; }

    /// For each stage: ? locked, ! ready, . collected.
    static std::string boxes()
    {
        std::string states;
        for (int i = 0; i < CREATURE_COUNT; ++i) {
            // The frame's x in the sheet picks the letter: 0 gives '?', 303 gives '.', and 606
            // gives '!'. The checks below then hold the other parts of the box to that same state.
            const char state = "?.!"[toInt(frameX(grid()->m_pBox[i]) / 303)];
            EXPECT_EQ(grid()->m_pQuestion[i]->isVisible(), state == '?') << i;
            EXPECT_EQ(grid()->m_pCreatureSprite[i]->isVisible(), state != '?') << i;
            EXPECT_EQ(grid()->m_pNameLabel[i]->isVisible(), state != '?') << i;
            EXPECT_EQ(grid()->m_pRewardBtn[i]->isVisible(), state == '!') << i;
            EXPECT_EQ(grid()->m_pRewardBtnLabel[i]->isVisible(), state == '!') << i;
            states += state;
        }
        return states;
    }

    void openAtStage(int stage)
    {
        g_GData->m_nEvolution = stage;
        open(LAYER_DIC);
    }

    void scrollToBottom()
    {
        // The list follows the finger up by 500, and the 120 steps let it come to rest. Callers
        // tap by position afterwards, so the end at y 0 has to be certain.
        down({540, 400});
        move({540, 900});
        up({540, 900});
        step(120);
        ASSERT_EQ(grid()->y(), 0);
    }
};

TEST_F(DicLayerTest, ARewardIsPaidOnceAndOnlyForAReachedStage)
{
    open(LAYER_DIC);
    EXPECT_EQ(boxes(), "!???????????");
    // Three taps make one payment: stage 1 is still locked, and the second tap on stage 0 finds it
    // already collected. Hence 300 gems and a single sound.
    tap(STAGE_1);
    tap(STAGE_0);
    tap(STAGE_0);
    EXPECT_EQ(savedInt(SAVE_NUT), 300);
    EXPECT_EQ(audio.effects, Lines{"sound/ui_btn1.mp3"});
    EXPECT_THAT(texts(), Contains("Reward. 300 Gems"));
    EXPECT_EQ(boxes(), ".???????????");
    answer(ANSWER_FIRST);
    expectNoDialogLeft();
    close();
    EXPECT_FALSE(g_menuScene->m_pMenuLayer->m_pDicNew->isVisible());

    relaunch();
    skipTutorials();
    openAtStage(2);
    // The collected box survives the relaunch through the save, while stages 1 and 2 have become
    // ready.
    EXPECT_EQ(boxes(), ".!!?????????");
}

TEST_F(DicLayerTest, EveryButtonPaysItsSumWhereItIsDrawn)
{
    constexpr unsigned GEMS[] = {300,       1'000,     5'000,      25'000,     150'000,    375'000,
                                 1'000'000, 5'000'000, 12'500'000, 25'000'000, 50'000'000, 80'000'000};
    openAtStage(11);
    for (int stage = 0; stage < CREATURE_COUNT; ++stage) {
        if (stage == 6)
            scrollToBottom();
        // Comparing the difference keeps the earlier payments out of each check, since the gems
        // add up over the loop.
        const unsigned before = g_GData->m_nNut;
        tap(grid()->m_pRewardBtn[stage]);
        EXPECT_EQ(g_GData->m_nNut - before, GEMS[stage]);
        ASSERT_THAT(texts(), Contains(formatted("Reward. %u Gems", GEMS[stage])));
        dismissTopDialog();
    }
    EXPECT_EQ(centreOf(grid()->m_pRewardBtn[11]), (Vec2{850, 277}));
    EXPECT_EQ(boxes(), "............");
}

TEST_F(DicLayerTest, ADragNeverPaysButATremorOrASidewaysMoveDoes)
{
    openAtStage(1);
    for (const float way : {5.0f, -5.0f, 200.0f}) {
        // Read afresh in each round, because the drag before may have left the list elsewhere.
        const Vec2 start = centreOf(grid()->m_pRewardBtn[0]);
        down(start);
        EXPECT_EQ(frameX(grid()->m_pRewardBtn[0]), 237);
        move(start + Vec2{0, way});
        EXPECT_EQ(frameX(grid()->m_pRewardBtn[0]), 0) << way;
        // Going back to the start before lifting shows that the press is lost for good, not just
        // while the finger is away.
        move(start);
        step(20);
        up(start);
        EXPECT_EQ(g_GData->m_nNut, 0u) << way;
    }

    const float offset = grid()->y();
    const Vec2 start = centreOf(grid()->m_pRewardBtn[0]);
    down(start);
    // A vertical 5 ended the press above, while 4 does not, even with 60 sideways. The list still
    // follows those 4, as the last check shows.
    move(start + Vec2{60, 4});
    up(start + Vec2{60, 4});
    EXPECT_EQ(g_GData->m_nNut, 300u);
    step(60);
    EXPECT_NEAR(grid()->y(), offset + 4, 0.01) << "a tap sets nothing gliding";
}

TEST_F(DicLayerTest, AButtonScrolledBehindTheBackButtonIsNotPressedWithIt)
{
    openAtStage(2);
    scrollToBottom();
    tap({930, 1410});
    EXPECT_EQ(g_GData->m_nNut, 0u);
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_NONE);
}

TEST_F(DicLayerTest, StackedDialogsHoldTheScreenAndLeaveNothingBehind)
{
    openAtStage(3);
    tap(STAGE_0);
    tap(STAGE_1);
    // Both taps pay although the first dialog is already up: 300 + 1,000.
    EXPECT_EQ(g_GData->m_nNut, 1300u);
    ASSERT_EQ(all<PopupLayer>().size(), 2u);

    dismissTopDialog();
    tap(BACK_BUTTON);
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_DIC);
    EXPECT_EQ(g_menuScene->m_pDim->opacity(), 200);

    // The screen is closed in the very frame after its last dialog.
    back();
    stepUntil([] { return !popup(); });
    back();
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_NONE);
    expectNoDialogLeft();
}

TEST_F(DicLayerTest, TheMessageHoldsTheLongestTranslations)
{
    // One character is left for the terminator that strcpy writes. The message then holds both
    // texts and six characters between them, 2 * TEXT_SIZE + 4 in all.
    const std::string longest(TEXT_SIZE - 1, 'w');
    std::strcpy(g_TD->m_sText[TEXT_REWARD], longest.c_str());
    std::strcpy(g_TD->m_sText[TEXT_GEMS], longest.c_str());
    open(LAYER_DIC);
    tap(STAGE_0);
    EXPECT_THAT(texts(), Contains(longest + ". 300 " + longest));
}

} // namespace
