/*
 * Follows single presses through the lanes of icons, the hit's flight and landing, the hazards,
 * fevers, element gauges and achievements. Random choices are pinned in two ways: `dice` hands out
 * scripted values and records what was asked for, while the patterns come from the C library's
 * random(), which the tests seed and replay. The order of draws is therefore part of what is
 * checked, and a draw added or moved in the battle code shifts the scripted values that follow.
 * Values set straight into the scene, such as a charge of 99, bring a battle to the edge of a
 * rule.
 */
#include "Classes/battle/BattleLooks.h"
#include "tests/battle/BattleFixture.h"

#include <cstdlib>
#include <set>

namespace {

class BattlePressTest : public BattleFixture {
protected:
    // Walks the lane's linked list from the front icon to the back. The pointers are borrowed, so
    // they must not be kept across a press, which removes the front icon.
    std::vector<const IconNode*> icons(int lane) const
    {
        std::vector<const IconNode*> found;
        for (const IconNode* icon = battle->m_pBattleIcon->front(lane); icon; icon = icon->m_pNext.get())
            found.push_back(icon);
        return found;
    }

    /// What reaches the game service when combos of these lengths break one after the other.
    Lines breakAt(const std::vector<int>& combos)
    {
        start();
        for (const int combo : combos) {
            // The combo is set by hand and the bomb breaks it. The stun must be over before the
            // next round, since a stunned button would ignore the next bomb.
            battle->m_pNumber->m_nCombo = combo;
            pressAs(ICON_BOMB);
            player->sitOutStun();
        }
        return host.reports();
    }
};

TEST_F(BattlePressTest, RowsStandInPerspectiveAtTheStartAndAfterHastyPresses)
{
    // Each row back loses a tenth of 255, cut to a whole number: row 1 would be 229.5 and shows
    // 229.
    const int opacities[] = {255, 229, 204, 178, 153, 127, 101, 76};
    // Indexed by mode and then by lane, so it relies on the normal mode being 0 and the hard one
    // 1.
    const std::vector<std::pair<float, float>> frontAndBackX[] = {
        {{365, 144.5f}, {715, 935.5f}}, {{204, 106}, {428, 256.5f}, {652, 823.5f}, {876, 974}}};
    for (const int mode : {BATTLE_NORMAL, BATTLE_HARD}) {
        start(mode);
        for (const int presses : {0, 7}) {
            BattlePlayer(*this, 1).hit(presses);
            step(6);
            for (int lane = 0; lane < lanesInUse(); ++lane) {
                const auto rows = icons(lane);
                ASSERT_EQ(rows.size(), 10u);
                for (int row = 0; row < 8; ++row)
                    EXPECT_EQ(rows[row]->m_pSprite->opacity(), opacities[row]);
                EXPECT_EQ(rows[0]->m_pSprite->position(), (Vec2{frontAndBackX[mode][lane].first, 650}));
                EXPECT_NEAR(rows[7]->m_pSprite->x(), frontAndBackX[mode][lane].second, 0.01);
                EXPECT_NEAR(rows[7]->m_pSprite->y(), 1344.167, 0.01);
                // A lane holds ten icons but shows eight. The ninth waits at this parking place
                // until it moves up.
                EXPECT_EQ(rows[8]->m_pSprite->position(), (Vec2{1580, 2420}));
            }
        }
    }
}

TEST_F(BattlePressTest, ALineFollowsThePatternAndFiveHazardsInAHundredArePoison)
{
    start();
    BattleIconClass& lanes = *battle->m_pBattleIcon;
    // The ten lines of the start used cells 0 to 9, so these two cells decide the lines that the
    // next two presses add.
    lanes.m_nPattern[10] = 0;
    lanes.m_nPattern[11] = 1;
    // Cell 0 puts the hazard on the right and cell 1 on the left. The hazard draw of 4 is below
    // five and gives poison, while 5 gives a bomb. The safe lanes take their draw, 3 or 2, as the
    // element.
    dice.integers = {0, 3, 4, 0, 5, 2}; // for each press: the flight's height, the left icon, the right icon
    player->hit(2);
    // After two presses the first new line has moved up to place 8, and the second stands at 9.
    EXPECT_EQ(icons(0)[8]->m_nType, ICON_ELEMENT_3);
    EXPECT_EQ(icons(1)[8]->m_nType, ICON_POISON);
    EXPECT_EQ(icons(0)[9]->m_nType, ICON_BOMB);
    EXPECT_EQ(icons(1)[9]->m_nType, ICON_ELEMENT_2);
    player->hit(5);
    // Ten lines at the start and seven presses make 17, which wraps round the sixteen cells to 1.
    EXPECT_EQ(lanes.m_nPatternIndex, 1);
}

TEST_F(BattlePressTest, EachPairTakesItsOwnPatternFromTheCLibraryAndEachOddDrawFlipsACell)
{
    // The sixteen patterns, each a line's side of the hazard: 1 puts it in the pair's left lane.
    const std::string patterns[PATTERN_COUNT] = {
        "0000111100001111", "0011001100110011", "0101010101010101", "0001000100010001",
        "0111011101110111", "0110110110110110", "0010010010010010", "0100101101001011",
        "0010110100101101", "0000100001000011", "0111101111011110", "0010100101001011",
        "0101101011010110", "0101101110101101", "0101000010101111", "0010010110110010",
    };
    std::set<int> seen;
    // Goes on until each pattern has been seen, with a limit of 100 seeds so that a pattern that
    // is never chosen fails the test instead of hanging it.
    for (unsigned seed = 1; seen.size() < PATTERN_COUNT && seed <= 100; ++seed) {
        srandom(seed);
        start(BATTLE_HARD);
        const BattleIconClass& lanes = *battle->m_pBattleIcon;

        // Seeding again replays the stream that start() has just used. The test must draw in the
        // same order: pattern, then its sixteen cells, for one pair after the other.
        srandom(seed);
        for (const int pair : {0, 2}) {
            const auto index = static_cast<int>(::random() % PATTERN_COUNT);
            seen.insert(index);
            std::string expected = patterns[index];
            for (char& cell : expected)
                cell = ::random() % 2 ? static_cast<char>('0' + '1' - cell) : cell;

            std::string cells, lines;
            // The first pair of lanes keeps its cells in m_nPattern and the second in m_nPattern4.
            for (const int cell : pair ? lanes.m_nPattern4 : lanes.m_nPattern)
                cells += std::to_string(cell);
            const auto all = icons(pair), other = icons(pair + 1);
            for (std::size_t line = 0; line < all.size(); ++line) {
                const bool left = isHazard(all[line]->m_nType);
                lines += left ? '1' : '0';
                // The safe icon stands opposite the hazard and has its own lane's number as its
                // type. With the hazard in lane 2, for example, lane 3 holds type 3.
                EXPECT_EQ((left ? other : all)[line]->m_nType, pair + left) << seed;
                EXPECT_NE(isHazard(other[line]->m_nType), left) << seed;
            }
            EXPECT_EQ(cells, expected) << seed << " pair " << pair;
            EXPECT_EQ(lines, expected.substr(0, 10)) << seed << " pair " << pair;
        }
        EXPECT_EQ(lanes.m_nPatternIndex, 10);
        EXPECT_EQ(lanes.m_nPatternIndex4, 10);
        // The ten lines took nothing more.
        const long next = ::random();
        srandom(seed);
        // One draw for the pattern and one for each cell, for both pairs. If the next number then
        // matches, building the lines has used none of this stream.
        for (int draw = 0; draw < 2 * (1 + PATTERN_LENGTH); ++draw)
            ::random();
        EXPECT_EQ(::random(), next) << seed;
    }
    EXPECT_EQ(seen.size(), 16u); // each pattern, in one pair or the other
}

TEST_F(BattlePressTest, AHitShowsAndSoundsAtOnceAndLandsHalfASecondLater)
{
    g_GData->m_nSoundType = TOUCH_SOUND_DRUM;
    start(BATTLE_HARD);
    // The first value goes to the critical roll: 4.99 is just under the plain chance of 5, so this
    // hit is critical.
    dice.reals = {4.99f, -100, -20};
    dice.integers = {150};
    pressAs(ICON_ELEMENT_2, 2);
    EXPECT_THAT(dice.draws, ElementsAre("float 0..99.999", "float -500..-100", "float -50..0", "int -150..150",
                                        "float 300..1100", "float -600..600", "int 0..99", "float 0..99.999"));
    EXPECT_THAT(audio.effects, ElementsAre("sound/battle_touch_2_0.mp3"));
    EXPECT_THAT(texts(), IsSupersetOf({"Combo", "1", "5"})); // the score rolls by halves
    EXPECT_EQ(nodesAt(Z_CRITICAL).size(), 1u);
    EXPECT_LT(battle->m_pShell->m_pSprite->rotation(), -13);

    // The step of the press, these 28 and one more make 30 frames, half a second, with the boss
    // untouched until the last.
    step(28);
    EXPECT_EQ(g_GData->m_nBossNowHp, 50'000);
    step();
    EXPECT_EQ(g_GData->m_nBossNowHp, 49'980);
    // The damage is taken at once, but the displayed figure rolls by halves: from 50,000 towards
    // 49,980 it shows 49,990 first.
    EXPECT_THAT(texts(), IsSupersetOf({"-20", "49,990"}));
    EXPECT_EQ(nodesAt(Z_DAMAGE).at(0)->position(), (Vec2{520, 1550}));
    EXPECT_THAT(battle->m_pBUi->m_nElPoint, ElementsAre(0, 0, 1, 0));
    step();
    EXPECT_GT(battle->m_pBoss->m_pSprite->x(), 570);
}

TEST_F(BattlePressTest, EveryHitOfAQuickRunFlashesTheTimeBarRed)
{
    start();
    player->hit(5);
    pressAs(ICON_ELEMENT_0);
    EXPECT_LT(battle->m_pTimeGage->m_pTimeBar->color().g, 10);
}

TEST_F(BattlePressTest, ABombStunsEveryButtonButTheAssistMayStillStrike)
{
    g_GData->m_nEvolution = 3;
    start();
    battle->m_pNumber->m_nScore = 2200;
    // This low roll makes the assist strike although the press itself hit a bomb.
    dice.reals = {0.19f};
    pressAs(ICON_BOMB);
    EXPECT_THAT(audio.effects, ElementsAre("sound/battle_touch_0_6.mp3", "sound/battle_touch_0_3.mp3"));
    // The assist's 390 count twice over: 2,200 + 390 = 2,590 for the score, and 50,000 - 390 =
    // 49,610 left to the boss.
    EXPECT_EQ(battle->m_pNumber->m_nScore, 2590);
    EXPECT_EQ(g_GData->m_nBossNowHp, 49'610);
    EXPECT_THAT(host.reports(), ElementsAre("unlock 31", "unlock 32"));
    EXPECT_THAT(nodesAt(Z_FLIGHT), IsEmpty());

    player->hit();
    tap(battle->m_pPauseBtn);
    // The stun shuts out both the hit and the pause button, so the bomb remains the one counted
    // press.
    EXPECT_EQ(battle->m_pNumber->m_nTouchCount, 1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_THAT(texts(), Contains("-390"));
    EXPECT_NEAR(nodesAt(Z_DAMAGE).at(0)->x(), 540, 160);
    // The stun lasts 18 frames, of which the presses above have used 9.
    EXPECT_EQ(stepUntil([this] { return !battle->m_pTimeGage->m_bBomb; }), 18 - 9);
}

TEST_F(BattlePressTest, TheHitThatStartsAFeverIsPlainAndTheNextIsCritical)
{
    start(BATTLE_HARD);
    // With no chance of its own, a critical hit can come only from the fever.
    battle->m_fCritical = 0;
    battle->m_pTimeGage->m_nFeverCharge = 99;
    pressAs(ICON_ELEMENT_0);
    EXPECT_EQ(nodesAt(Z_FLIGHT).back()->tag(), 0);
    EXPECT_FALSE(battle->m_pBtnEff[3]->isVisible());
    for (int lane = 0; lane < 4; ++lane) {
        for (const IconNode* icon : icons(lane)) {
            EXPECT_EQ(icon->m_nType, ICON_FEVER);
            // Each lane has its own fever picture in the sheet, 170 wide, so lane 3 starts at 510.
            EXPECT_EQ(icon->m_pSprite->textureRect().x, 170 * lane);
        }
        // The other pair's buttons too, though nobody pressed them.
        EXPECT_EQ(battle->m_pLaneBtn[lane]->textureRect(), (Rect{0, 428.0f * lane, 428, 428})) << lane;
    }

    player->press(3);
    EXPECT_EQ(nodesAt(Z_FLIGHT).back()->tag(), 13);
    // The hit that starts the fever scores the plain 10, and the critical one inside it 40.
    EXPECT_EQ(battle->m_pNumber->m_nScore, 50);
    EXPECT_EQ(battle->m_nFeverHit, 2);
    EXPECT_NEAR(battle->m_pFeverBack->opacity(), 127, 1);
    EXPECT_EQ(nodesAt(Z_BUTTON_BURST).size(), 1u);
}

TEST_F(BattlePressTest, TheFeverDrawsTheLeftLanesElementsFrontToBackThenTheRightsThenTheFlightsAndTheNewLine)
{
    start();
    battle->m_fCritical = 0;
    battle->m_pTimeGage->m_nFeverCharge = 99;
    // Ten values for the left lane, ten for the right, 150 for the flight's height, then 2 and 1
    // for the new line.
    dice.integers = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 3, 3, 2, 2, 1, 1, 0, 0, 3, 3, 150, 2, 1};
    pressAs(ICON_ELEMENT_0);

    Lines draws(20, "int 0..3");
    draws.insert(draws.end(), {"float 0..99.999", "float 100..500", "float 0..50", "int -150..150", "float 300..1100",
                               "float -600..600", "int 0..3", "int 0..3", "float 0..99.999"});
    EXPECT_EQ(dice.draws, draws);
    const auto elements = [this](int lane) {
        std::vector<int> found;
        for (const IconNode* icon : icons(lane)) {
            EXPECT_EQ(icon->m_nType, ICON_FEVER);
            found.push_back(icon->m_pSprite->tag());
        }
        return found;
    };
    // The pressed icon took the first 0 with it, so the lane starts with the second value, 1, and
    // ends with the new line's 2. The right lane likewise loses its first 3 and gains a 1.
    EXPECT_THAT(elements(0), ElementsAre(1, 2, 3, 0, 1, 2, 3, 0, 1, 2));
    EXPECT_THAT(elements(1), ElementsAre(3, 2, 2, 1, 1, 0, 0, 3, 3, 1));
    // The pressed icon had been an element 0 before the fever took it.
    EXPECT_EQ(nodesAt(Z_FLIGHT).back()->tag(), 0);
}

TEST_F(BattlePressTest, TheDrainGrowsMoreSlowlyAndThenStops)
{
    start();
    float& drain = battle->m_pTimeGage->m_fTimeDrain;
    // Below 0.008 a hit adds 0.00002, from there on 0.00001, and at 0.012 nothing more.
    for (const auto& [before, after] : {std::pair{0.00799f, 0.00801f}, {0.008f, 0.00801f}, {0.012f, 0.012f}}) {
        drain = before;
        player->hit();
        EXPECT_FLOAT_EQ(drain, after);
    }
}

TEST_F(BattlePressTest, AFullGaugeFiresItsPointsAndThenHoldsFiveMore)
{
    start();
    battle->m_fCritical = 0;
    const BUiClass& panel = *battle->m_pBUi;
    pressAs(ICON_ELEMENT_1);
    step(70);
    // The flight has landed and the gauge has settled at one point of five: 166 / 5 = 33.2.
    EXPECT_FLOAT_EQ(panel.m_pGageSprite[1]->height(), 33.2f);

    for (int i = 0; i < 5; ++i) // one too many, which is lost
        pressAs(ICON_ELEMENT_1);
    dice.integers = {5, 0, 10, 0, 5, 0, 5, 0, 5, 0}; // for each shot: the wait and the height
    stepUntil([&panel] { return panel.m_bElFull[1]; });
    EXPECT_EQ(nodesAt(Z_FLIGHT).back()->position(), panel.m_pBaseSprite->position() + (Vec2{214, 529}));
    EXPECT_TRUE(panel.m_pRingSprite[1]->isVisible());
    // Each of the four waits between the five shots takes one frame more than was drawn: 5, 10, 5
    // and 5 become 6, 11, 6 and 6. The last wait in the script does not count, as the gauge is
    // empty with the fifth shot.
    EXPECT_EQ(stepUntil([&panel] { return !panel.m_bElFull[1]; }), 6 + 11 + 6 + 6);

    step(80);
    EXPECT_THAT(panel.m_nElMax, ElementsAre(5, 10, 5, 5));
    EXPECT_EQ(panel.m_pGageSprite[1]->height(), 0);
    EXPECT_FALSE(panel.m_pRingSprite[1]->isVisible());
    // Six hits and five shots of 10 each leave 49,890. The shots do not score, so the score stays
    // at the 60 of the hits.
    EXPECT_EQ(g_GData->m_nBossNowHp, 50'000 - 6 * 10 - 5 * 10);
    EXPECT_EQ(battle->m_pNumber->m_nScore, 60);
}

TEST_F(BattlePressTest, CombosAndBreaksEarnTheirAchievements)
{
    // Each list is one battle. The first breaks just short of round marks, and the third shows
    // that a 200 in between spoils the climb of 150, 300, 450. A combo of 400 followed by three
    // breaks at zero earns three unlocks, 399 one fewer and 100 just the first. In the last list a
    // break at 1 spoils the run, and the later 400 does not make up for it.
    const std::pair<std::vector<int>, Lines> breaks[] = {
        {{22, 99, 499, 999, 4999, 9999}, {"step 24", "unlock 19", "unlock 20", "unlock 21", "unlock 22", "unlock 23"}},
        {{150, 300, 450, 1000, 24}, {"unlock 25", "unlock 26"}},
        {{150, 200, 300, 450, 150, 150, 300, 450}, {}},
        {{3, 33, 333, 3333}, {"unlock 30"}},
        {{400, 0, 0, 0}, {"unlock 108", "unlock 109", "unlock 110"}},
        {{399, 0, 0, 0}, {"unlock 108", "unlock 109"}},
        {{100, 0, 0, 0, 0, 0, 0}, {"unlock 108"}},
        {{250, 0, 0, 1, 0, 100, 400, 0, 0, 0}, {}},
    };
    for (const auto& [combos, reports] : breaks)
        EXPECT_EQ(breakAt(combos), reports) << testing::PrintToString(combos);

    start();
    for (const int combo : {612, 789, 936, 1000, 1173, 1543, 2001, 3114, 5523, 8848, 9999}) {
        // One short of the mark, so that the hit reaches it exactly. Each of the eleven combos
        // gives one report, in order: 612 gives "unlock 5" and 1000 gives "step 27".
        battle->m_pNumber->m_nCombo = combo - 1;
        player->hit();
    }
    EXPECT_EQ(host.reports(), (Lines{"unlock 5", "unlock 6", "unlock 7", "step 27", "unlock 8", "unlock 9", "unlock 10",
                                     "unlock 11", "unlock 12", "unlock 13", "unlock 28"}));
    EXPECT_THAT(texts(), Contains("9999"));
}

} // namespace
