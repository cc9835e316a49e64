/*
 * Checks the boss screen: what it shows of the current boss, and how a watched video replaces that
 * boss. The offer is accepted, the host's call grants the change, and with the screen open the new
 * boss appears on the thirtieth frame, chosen by two scripted draws. Until then the screen is
 * locked, and a grant that arrives while it is closed waits until it is opened again. The tests
 * read saved values, labels, pictures and the sprite's movement.
 */
#include "tests/side/SideFixture.h"

namespace {

constexpr Vec2 CHANGE_BUTTON{540, 200};

class BossLayerTest : public SideFixture {
protected:
    static BossLayer* screen() { return g_menuScene->m_pBossLayer; }

    // Writes the row of rank stars as text, one character per star: the picture at 81 is a lit
    // star, anything else an unlit one.
    static std::string stars()
    {
        std::string row;
        for (const auto& star : screen()->m_pRankBatch->children())
            row += frameX(star.get()) == 81 ? '*' : '.';
        return row;
    }

    void watchVideo(int roll, int boss)
    {
        tap(CHANGE_BUTTON);
        acceptVideo(VIDEO_BOSS_CHANGE);
        // Clears the records of the tap and the dialog, so later checks see only what the grant
        // causes.
        forget();
        dice.integers = {roll, boss};
        // Only hands the grant over; the caller has to step before it takes effect.
        cppRewaredVideo();
    }

    /// The lowest and the highest value over five seconds.
    std::pair<float, float> swing(float (Node::*value)() const)
    {
        std::vector<float> seen;
        for (int i = 0; i < 300; ++i, step())
            seen.push_back((screen()->m_pBossSprite->*value)());
        return {std::ranges::min(seen), std::ranges::max(seen)};
    }
};

TEST_F(BossLayerTest, ShowsTheCurrentBossAndClearsItsBadge)
{
    g_GData->m_nBossType = 8;
    g_GData->m_nBossNowHp = 500'000;
    g_GData->m_bBossNew = true;
    g_GData->m_bOptFlag[OPT_EFFECT] = false;
    open(LAYER_BOSS);

    EXPECT_THAT(texts(), IsSupersetOf({"Monster", "Medusa", "500,000 / 2,000,000", "17,600,000"}));
    EXPECT_EQ(pictureOf(screen()->m_pBossSprite), "boss/boss_8.png");
    EXPECT_EQ(stars(), "***...");
    // A quarter of the health is left, 500,000 of 2,000,000, so the bar has a quarter of its full
    // 668.
    EXPECT_EQ(screen()->m_pHpBar->width(), 167);
    // Icon and number are centred together: the space left of the icon equals the space right of
    // the number.
    EXPECT_NEAR(screen()->m_pRewardIcon[0]->x(),
                1080 - screen()->m_pRewardLabel->x() - screen()->m_pRewardLabel->width(), 0.01);
    EXPECT_EQ(screen()->m_pBossParticle, nullptr);
    EXPECT_FALSE(g_GData->m_bBossNew);
    EXPECT_FALSE(g_menuScene->m_pMenuLayer->m_pBossNew->isVisible());
}

TEST_F(BossLayerTest, ChangingABossThatIsDeadButUnpaidPaysItsRewardOnce)
{
    // The boss has no health left, but its reward has not been paid yet.
    g_GData->m_nBossNowHp = 0;
    open(LAYER_BOSS);
    const int gems = static_cast<int>(g_GData->m_nNut);
    for (const int boss : {17, 16}) {
        watchVideo(99, boss);
        step(30);
        EXPECT_EQ(savedInt(SAVE_BOSS_TYPE), boss);
        // The total is the same after both rounds: the first change pays 2,000,000, and the second
        // must add nothing.
        EXPECT_EQ(savedInt(SAVE_NUT), gems + 2'000'000);
    }
}

TEST_F(BossLayerTest, TheChangeComesOnTheThirtiethFrameAndLocksTheScreenUntilThen)
{
    open(LAYER_BOSS);
    watchVideo(99, 17);
    step();
    // Neither button nor the back key may do anything while the change is pending; no sound, no
    // dialog and no closing are expected below.
    tap(BACK_BUTTON);
    tap(CHANGE_BUTTON);
    back();
    // With the step, the two taps and the key before it, this makes 1 + 4 + 1 + 23 = 29 frames,
    // one short of the change.
    step(23);
    EXPECT_EQ(g_GData->m_nBossType, 0);
    EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_BOSS);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_THAT(audio.effects, IsEmpty());

    step();
    EXPECT_EQ(savedInt(SAVE_BOSS_TYPE), 17);
    EXPECT_EQ(savedInt(SAVE_BOSS_HP), 60'000'000);
    EXPECT_EQ(log, (Lines{"Qmx m_nBossType 17", "Qmx m_sBossFileName boss/boss_17.png", "Qmx m_sBossName Dragon",
                          "Qmx m_nBossMaxHp 60000000", "Qmx m_nBossNowHp 60000000", "Qmx m_nBossRank 6"}));
    EXPECT_EQ(host.reports(), (Lines{"unlock 97", "step 98", "step 99"}));
    EXPECT_EQ(audio.effects, Lines{"sound/ui_bosschange.mp3"});
    EXPECT_THAT(texts(), IsSupersetOf({"Dragon", "60,000,000 / 60,000,000", "800,000,000"}));
    EXPECT_EQ(pictureOf(screen()->m_pBossSprite), "boss/boss_17.png");
    EXPECT_EQ(stars(), "******");
    EXPECT_EQ(screen()->m_pHpBar->width(), 668);
    // Closing works again, so the lock has ended with the change.
    close();
}

TEST_F(BossLayerTest, AGrantWaitsForTheScreenAndHealsABossThatIsDrawnAgain)
{
    open(LAYER_BOSS);
    tap(CHANGE_BUTTON);
    acceptVideo(VIDEO_BOSS_CHANGE);
    // The screen is closed before the grant arrives, and a hundred frames later the boss still has
    // its old health.
    close();
    cppRewaredVideo();
    step(100);
    EXPECT_EQ(g_GData->m_nBossNowHp, 50'000);

    // Set just before the screen opens again, because the draws come only then. The second number
    // picks boss 0, the one already there.
    dice.integers = {0, 0};
    openSideScreen(LAYER_BOSS);
    step(30);
    EXPECT_EQ(g_GData->m_nBossType, 0);
    // Drawing the same boss still counts as a change: its health goes from 50,000 back to the full
    // 240,000.
    EXPECT_EQ(savedInt(SAVE_BOSS_HP), 240'000);
}

TEST_F(BossLayerTest, AnOfferThatIsDeclinedOrHasNoVideoAsksForNone)
{
    open(LAYER_BOSS);
    tap(CHANGE_BUTTON);
    EXPECT_EQ(audio.effects, Lines{"sound/ui_btn1.mp3"});
    EXPECT_THAT(texts(), Contains("Want to change Boss?"));
    // The screen's back button must not react under the dialog; the change button is used again
    // below, so the screen has to stay open.
    tap(BACK_BUTTON);
    dismissTopDialog();
    expectNoDialogLeft();

    host.answers["jni_SN_isVideo"] = false;
    tap(CHANGE_BUTTON);
    EXPECT_THAT(texts(), Contains("No ADs"));
    answer(ANSWER_SECOND);
    expectNoDialogLeft();
    EXPECT_EQ(host.count("jni_SN_video"), 0);
}

TEST_F(BossLayerTest, AFlyingBossHoversAndItsSuccessorOnFootBreathes)
{
    g_GData->m_nBossType = 1;
    open(LAYER_BOSS);
    const auto [low, high] = swing(&Node::y);
    EXPECT_NEAR(low, 660, 0.5);
    EXPECT_NEAR(high, 700, 0.5);
    // A hovering boss moves without changing its scale; the one on foot below does the opposite.
    EXPECT_EQ(swing(&Node::scaleY), std::pair(0.7f, 0.7f));

    watchVideo(0, 2);
    step(30);
    // Exact equality shows that the hovering has ended with the old boss and that the new one
    // stands at the resting height.
    EXPECT_EQ(swing(&Node::y), std::pair(660.0f, 660.0f));
    const auto [flattest, tallest] = swing(&Node::scaleY);
    EXPECT_NEAR(flattest, 0.68, 0.0007);
    EXPECT_NEAR(tallest, 0.71, 0.0007);
}

} // namespace
