/*
 * Plays battles through presses, from the first hit to the result, and runs each test four times:
 * two modes, each without and with effects. The fixture sets the effect option in its constructor,
 * before start() begins the battle, and its own start() hides the base one to pass the mode. The
 * checks compare totals that have to agree across the screen, the sounds, the store and the host.
 */
#include "tests/battle/BattleFixture.h"

namespace {

/// In each mode, with effects off and on.
class WholeBattleTest : public BattleFixture, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    WholeBattleTest() { g_GData->m_bOptFlag[OPT_EFFECT] = std::get<bool>(GetParam()); }
    void start() { BattleFixture::start(std::get<int>(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Modes, WholeBattleTest,
                         testing::Combine(testing::Values(BATTLE_NORMAL, BATTLE_HARD), testing::Bool()));

TEST_P(WholeBattleTest, ThroughThreeFeversABombAndAPauseToATimeOutWithTheBossDead)
{
    g_GData->m_nBossNowHp = 5000;
    start();
    const TimeGageClass& gauges = *battle->m_pTimeGage;
    EXPECT_EQ(audio.music, "sound/bg_battle.mp3");

    const struct {
        int charge;
        int presses; // after the one that starts it, at ten a second
        Color color;
    } fevers[] = {{100, 19, WHITE}, {150, 39, GREEN}, {200, 59, {255, 0, 255}}};
    // The press that fills the charge starts the fever and the last one ends it. The first round
    // is 99 + 19 + 1 = 119 hits, the others 189 and 259; with the 20 that follow, 587.
    for (const auto& fever : fevers) {
        player->hit(fever.charge - 1);
        ASSERT_FALSE(gauges.m_bFever);
        player->hit(fever.presses);
        ASSERT_TRUE(gauges.m_bFever);
        EXPECT_EQ(gauges.m_pFeverBar->color(), fever.color);
        player->hit();
        ASSERT_FALSE(gauges.m_bFever);
    }
    player->hit(20);
    EXPECT_EQ(gauges.m_nFeverLevel, 2);
    EXPECT_THAT(texts(), IsSupersetOf({"Combo", "587", "Hunted"}));
    EXPECT_THAT(host.reports(),
                ElementsAre("unlock 1", "unlock 2", "unlock 14", "unlock 3", "unlock 4", "unlock 14", "unlock 15"));

    pressAs(ICON_BOMB);
    EXPECT_EQ(gauges.m_nFeverLevel, 0);
    player->sitOutStun();
    back();
    answer(ANSWER_FIRST);
    pressAs(ICON_BOMB);
    // Nothing has been written up to here; the saves come with the result.
    EXPECT_THAT(store.flushes, IsEmpty());
    EXPECT_EQ(countContaining(audio.effects, "battle_touch_0_0"), 587);
    EXPECT_EQ(countContaining(audio.effects, "battle_touch_0_6"), 2);
    EXPECT_EQ(countContaining(audio.effects, "battle_bossdie"), 1);
    EXPECT_THAT(vibrations, ElementsAre(0.2f, 0.2f));

    forget();
    stepUntil([this] { return battle->m_pResultLayer; });
    EXPECT_EQ(audio.music, "");
    // The numbers are scripted only at the reward step, so that no earlier roll can take them. The
    // second becomes the next boss's type, 17.
    stepUntil([this] { return battle->m_pResultLayer->m_nResultStep == RESULT_STEP_BOSS_REWARD; });
    dice.integers = {99, 17};
    player->awaitResult();
    // Fever icons count fourfold: 117 pressed in the fevers, and the ten lines of each pair left after each.
    const int score = isHardBattle() ? 11'180 : 10'280;
    // At 10 points a hit, 587 hits give 5,870. The 117 fever hits add 30 each, 3,510, and so do
    // the icons left over: 30 of them in normal mode for 900, 60 in hard mode for 1,800.
    EXPECT_THAT(texts(), IsSupersetOf(Lines{grouped(score), "99.66%", "587", "Reward", "2,000,000"}));
    EXPECT_THAT(audio.effects, ElementsAre("sound/battle_end.mp3"));
    // The gem achievements are reported twice, first for the score's gems, which pass 2,500 and
    // 10,000, then for the total with the reward, which passes 1,000,000.
    EXPECT_EQ(host.reports(), (Lines{"unlock 60",   "unlock 61",   formatted("score 0=%d", score),
                                     "score 1=587", "score 4=587", "step 41",
                                     "step 42",     "step 43",     "step 44",
                                     "step 45",     "step 46",     "step 47",
                                     "step 48",     "unlock 100",  "step 104",
                                     "unlock 60",   "unlock 61",   "unlock 62",
                                     "unlock 63",   "unlock 64"}));
    const std::pair<SaveKey, int> saved[] = {
        {SAVE_NUT, score + 2'000'000}, {SAVE_BEST_POWER, score},   {SAVE_BEST_COMBO, 587}, {SAVE_BEST_ATK_COUNT, 587},
        {SAVE_TOTAL_HIT, 587},         {SAVE_TOTAL_TOUCH, 589},    {SAVE_STAMINA, 521},    {SAVE_COMBO_STREAK, 1},
        {SAVE_BOSS_TYPE, 17},          {SAVE_BOSS_HP, 60'000'000},
    };
    for (const auto& [key, value] : saved)
        EXPECT_EQ(savedInt(key), value) << "save " << key;
    EXPECT_TRUE(g_GData->m_bBossNew);
    EXPECT_NE(player->leave(), nullptr);
    EXPECT_EQ(missingLines, Lines{});
}

TEST_P(WholeBattleTest, APoisonEndsTheBattleAndWhatIsStillFlyingDoesNoDamage)
{
    start();
    // The result is the number of hits made before the poison; the poison itself adds the one
    // touch more that is checked below.
    const int hits = player->pressHazard(ICON_POISON);
    const int hp = g_GData->m_nBossNowHp;
    ASSERT_NE(battle->m_pResultLayer, nullptr);
    EXPECT_EQ(store.flushes.front(), Lines{"save_24"});
    EXPECT_EQ(savedFloat(SAVE_STOP_TIME), 120);
    EXPECT_THAT(host.reports(), IsSupersetOf({"step 105", "step 106", "step 107"}));
    EXPECT_THAT(vibrations, ElementsAre(1.0f));

    // These presses come after the end and must not count as touches.
    player->hit(3);
    const ResultLayer& result = player->awaitResult();
    EXPECT_EQ(battle->m_pNumber->m_nTouchCount, hits + 1);
    EXPECT_EQ(savedInt(SAVE_STAMINA), 1110 - hits - 1);
    EXPECT_EQ(g_GData->m_nBossNowHp, hp);
    EXPECT_EQ(savedInt(SAVE_BOSS_HP), hp);
    EXPECT_EQ(result.m_pCharSprite->color(), GREEN);
    EXPECT_FALSE(result.m_pHuntingStamp->isVisible());
}

TEST_P(WholeBattleTest, ALongComboReadsNoFileAndLeavesNothingBehind)
{
    g_GData->m_nEvolution = 3;
    start();
    battle->m_fAssistRate = 30;
    // Counts running actions as well as nodes, since an action left on a lasting node would not
    // show in the node count.
    const auto load = [] {
        std::size_t total = 0;
        for (const Node* node : all())
            total += 1 + node->actionCount();
        return total;
    };
    const std::size_t idle = load();
    renderer.loaded.clear();
    BattlePlayer(*this, 2).hit(1000);

    back();
    answer(ANSWER_FIRST);
    step(900); // the gauges fire their last shots
    EXPECT_EQ(load(), idle);
    // Every file loaded since the clear must be a popup's, so the combo itself read none.
    EXPECT_EQ(countContaining(renderer.loaded, "popup/"), std::ssize(renderer.loaded));
}

} // namespace
