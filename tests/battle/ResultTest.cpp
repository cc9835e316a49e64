/*
 * Checks the result screen that follows a battle: its counting, what it pays and saves, its
 * buttons and its creature. Each test brings a battle to its end, often through endWith(), then
 * steps frames or lets awaitResult() finish the count. Numbers are read from the layer's labels,
 * from the saved keys and from what the host was told. g_GData carries gems, boost and necklaces
 * from one battle into the next within a test, so a test that fights several battles has to reset
 * them itself.
 */
#include "tests/battle/BattleFixture.h"

namespace {

class BattleResultTest : public BattleFixture {
protected:
    /// Ends the battle on these counts. The result has not begun to zoom in.
    ResultLayer& endWith(int score, int hits, int touches)
    {
        start();
        battle->m_pNumber->m_nScore = score;
        battle->m_pNumber->m_nHitCount = hits;
        battle->m_pNumber->m_nTouchCount = touches;
        player->giveUp();
        return *battle->m_pResultLayer;
    }
};

TEST_F(BattleResultTest, CountsUpOneNumberAfterTheOther)
{
    g_GData->m_bMedal[MEDAL_NECKLACE][2] = true;
    g_GData->setMultiple(2, 0.01f); // runs out in the battle's first frame
    const ResultLayer& result = endWith(1019, 7, 8);
    // 1019 x 2 x 1.1 is 2241.8 and the fraction is dropped. The boost has run out by now and still
    // pays, and the gems are saved before the screen starts counting.
    EXPECT_EQ(savedInt(SAVE_NUT), 2241);

    EXPECT_EQ(stepUntil([&result] { return result.m_bOpened; }), 20);
    std::vector<int> frames;
    for (int count = RESULT_STEP_SCORE; count <= RESULT_STEP_NUT; ++count)
        frames.push_back(stepUntil([&] { return result.m_nResultStep > count; }));
    EXPECT_THAT(frames, ElementsAre(21, 20, 7, 21));
    EXPECT_EQ(result.m_nResultStep, RESULT_STEP_DONE);
    EXPECT_THAT(texts(), IsSupersetOf({"1,019", "87.50%", "7", "2,241", "x2", "10.0%", "BombNak", "50,000 / 240,000"}));
    EXPECT_NEAR(result.m_pHpBar->width(), 112.08, 0.01);
    // The icon's x equals what the number leaves free at its end of the 1080, which keeps the pair
    // centred for any width.
    EXPECT_NEAR(result.m_pNutIcon->x(), 1080 - result.m_pNutLabel->x() - result.m_pNutLabel->width(), 0.01);
}

TEST_F(BattleResultTest, PaysTheScoreTimesNecklacesAndBoostTruncatedInSinglePrecision)
{
    const struct {
        std::vector<int> necklaces;
        float boost;
        int score, gems;
        const char* necklaceText;
    } cases[] = {
        {{}, 1, 1000, 1000, "0.0%"},
        {{0, 2}, 1, 100, 115, "15.0%"},   // in double precision 114.99999999999999
        {{4}, 1.5f, 1000, 1724, "15.0%"}, // the factor 1.7249999 is formed before the score meets it
        {{2}, 2, 1000, 2200, "10.0%"},
    };
    for (const auto& one : cases) {
        // Necklaces and gems outlive a battle. Without clearing them the bonuses of one case would
        // add to the next, and the saved gems would no longer equal this battle's reward.
        std::ranges::fill(g_GData->m_bMedal[MEDAL_NECKLACE], false);
        for (const int necklace : one.necklaces)
            g_GData->m_bMedal[MEDAL_NECKLACE][necklace] = true;
        g_GData->setMultiple(one.boost, 600);
        g_GData->m_nNut = 0;
        endWith(one.score, 0, 0);
        EXPECT_EQ(battle->m_nRewardNut, one.gems) << one.score << " x" << one.boost;
        EXPECT_EQ(savedInt(SAVE_NUT), one.gems);
        const ResultLayer& result = player->awaitResult();
        EXPECT_EQ(result.m_pNutLabel->text(), grouped(one.gems));
        // The label shows whole multiples, so 1.5 reads x1, while the icon is animated for any
        // boost above 1.
        EXPECT_EQ(result.m_pIcon1Label->text(), one.boost < 2 ? "x1" : "x2");
        EXPECT_EQ(result.m_pIcon1->actionCount() > 0, one.boost > 1);
        EXPECT_EQ(result.m_pIcon2Label->text(), one.necklaceText);
    }
}

TEST_F(BattleResultTest, APoisonAfterFourHitsPaysAndSavesWhatTheyEarned)
{
    start();
    // Without criticals the four hits earn 10 each, which gives the 40 expected below.
    battle->m_fCritical = 0;
    for (int hit = 0; hit < 4; ++hit) {
        pressAs(ICON_ELEMENT_0);
        step(5);
    }
    step(30); // every flight has landed
    forget();
    pressAs(ICON_POISON);
    const ResultLayer& result = player->awaitResult();

    // The poison counts as a touch and not as a hit: 4 of 5 is 80%, and stamina falls by 5 from
    // 1110 to 1105.
    EXPECT_THAT(texts(&result), IsSupersetOf({"40", "80.00%", "4", "49,960 / 240,000"}));
    EXPECT_FALSE(result.m_pRewardTitle->isVisible());
    const std::pair<SaveKey, int> saved[] = {
        {SAVE_NUT, 40},         {SAVE_BEST_POWER, 40},  {SAVE_BEST_COMBO, 4}, {SAVE_BEST_ATK_COUNT, 4},
        {SAVE_TOTAL_HIT, 4},    {SAVE_TOTAL_TOUCH, 5},  {SAVE_STAMINA, 1105}, {SAVE_BOSS_TYPE, 0},
        {SAVE_BOSS_HP, 49'960}, {SAVE_COMBO_STREAK, 0},
    };
    for (const auto& [key, value] : saved)
        EXPECT_EQ(savedInt(key), value) << "save " << key;
    EXPECT_EQ(savedFloat(SAVE_STOP_TIME), 120);
    EXPECT_EQ(savedFloat(SAVE_ENERGY_TIME), 0);
    EXPECT_THAT(host.reports(), IsSupersetOf({"score 0=40", "score 1=4", "score 4=4", "step 41", "step 48"}));
    EXPECT_THAT(host.reports(), testing::Not(Contains("unlock 100")));
}

TEST_F(BattleResultTest, TheCreatureBreathesOrHoversAsItsRecordSays)
{
    g_GData->m_nEvolution = 2;
    const ResultLayer& grounded = endWith(0, 0, 0);
    const Sprite* figure = grounded.m_pCharSprite;
    EXPECT_EQ(figure->position(), (Vec2{540, 1102}));
    const auto framesToTurn = [&] {
        return stepUntil([&, was = grounded.m_nCharScaleDir] { return grounded.m_nCharScaleDir != was; });
    };
    // From 0.8 each frame moves x by 0.0004 and y by 0.0008 the other way: 10 frames give 0.796
    // and 0.808, the next 30 give 0.808 and 0.784.
    EXPECT_EQ(framesToTurn(), 10);
    EXPECT_NEAR(figure->scaleX(), 0.796, 1e-5);
    EXPECT_NEAR(figure->scaleY(), 0.808, 1e-5);
    EXPECT_EQ(framesToTurn(), 30);
    EXPECT_NEAR(figure->scaleX(), 0.808, 1e-5);
    EXPECT_NEAR(figure->scaleY(), 0.784, 1e-5);

    g_GData->m_nEvolution = 1;
    figure = endWith(0, 0, 0).m_pCharSprite;
    step(60);
    EXPECT_NEAR(figure->y(), 1117, 0.01); // half way up to 1132
    EXPECT_EQ(figure->scaleX(), 0.8f);
    EXPECT_EQ(figure->scaleY(), 0.8f);
}

TEST_F(BattleResultTest, ScoreAndRewardStopAtTheirCeilings)
{
    g_GData->setMultiple(1000, 600);
    start();
    // Two hits at 10 points pass the 15 that are left below INT_MAX, so the score has to stop
    // there. The reward, 1000 times that, stops at its own lower limit of 2,000,000,000.
    battle->m_pNumber->m_nScore = INT_MAX - 15;
    battle->m_fAssistRate = 100;
    battle->m_nAssistPower = 3;
    player->hit(2);
    player->awaitResult();
    EXPECT_THAT(texts(), IsSupersetOf({"2,147,483,647", "2,000,000,000"}));
    EXPECT_EQ(savedInt(SAVE_BEST_POWER), INT_MAX);
    EXPECT_EQ(savedInt(SAVE_NUT), 2'000'000'000);
}

TEST_F(BattleResultTest, ThereIsNoWayOutUntilTheCountIsDone)
{
    const ResultLayer& result = endWith(1019, 7, 8);
    // The screen is open after 20 frames, so frame 25 falls into the first count, and both ways
    // out must be ignored there.
    step(25);
    tap(result.m_pOkBtn);
    back();
    player->awaitResult();
    // Every number has reached its end: a count cut short would leave one of them lower.
    EXPECT_EQ(result.m_pScoreLabel->text(), "1,019");
    EXPECT_EQ(result.m_pAccuracyLabel->text(), "87.50%");
    EXPECT_EQ(result.m_pAtkCountLabel->text(), "7");
    EXPECT_EQ(result.m_pNutLabel->text(), "1,019");
    down(result.m_pOkBtn->position());
    EXPECT_EQ(result.m_pOkBtn->textureRect().x, 493);
    up(result.m_pShareBtn->position());
    EXPECT_EQ(result.m_pOkBtn->textureRect().x, 0);
    EXPECT_EQ(battle->m_nNextScene, SCENE_NONE);

    back();
    EXPECT_EQ(stepUntil([] { return g_menuScene; }), 11);
    visitBackground(); // in the fade, with the battle released
    awaitScene<MenuScene>();
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(BattleResultTest, ShareHandsOverTheScreenshotAndAFailedOneLeavesTheButtonsAlive)
{
    endWith(0, 0, 0);
    const ResultLayer& result = player->awaitResult();
    // The failing capture comes last, so leave() proves that the buttons still work after it.
    for (const bool succeeds : {true, false}) {
        renderer.capturesSucceed = succeeds;
        forget();
        tap(result.m_pShareBtn);
        EXPECT_TRUE(result.m_bShareWait);
        step();
        EXPECT_EQ(countContaining(host.calls, "screenshot.png"), succeeds ? 1 : 0);
        EXPECT_EQ(countContaining(log, "screenshot.png"), 1);
        EXPECT_THAT(audio.effects, IsEmpty());
    }
    EXPECT_NE(player->leave(), nullptr);
}

TEST_F(BattleResultTest, AKillLeftUnpaidByQuittingIsPaidByTheNextResult)
{
    g_GData->m_nBossType = 11;
    g_GData->bossSave();
    // Only the value in memory is cleared here; the result screen saves it, and relaunch() comes
    // before the kill is paid.
    g_GData->m_nBossNowHp = 0;
    endWith(0, 0, 0);
    relaunch();
    skipTutorials();
    ASSERT_EQ(g_GData->m_nBossNowHp, 0);

    endWith(0, 0, 0);
    // The second number becomes the next boss, type 2 with 320,000 HP. Both scores are 0, so the
    // 64,000,000 gems come from the kill alone.
    dice.integers = {0, 2};
    player->awaitResult();
    EXPECT_THAT(host.reports(), IsSupersetOf({"unlock 100", "unlock 102", "step 104"}));
    EXPECT_EQ(savedInt(SAVE_NUT), 64'000'000);
    EXPECT_EQ(savedInt(SAVE_BOSS_HP), 320'000);
}

} // namespace
