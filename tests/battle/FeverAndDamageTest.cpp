/*
 * Checks the life of a fever, from its charge to its end and the dearer one after it, and what
 * strikes put on the screen: damage numbers, the assist's slash and the element gauges' flash and
 * glow. Some tests press icons, while others call the effect or panel methods directly to leave
 * the press out of the sums. Numbers and strikes are found by their depth among the battle layer's
 * children. The frame counts therefore also fix how long each of them lives.
 */
#include "Classes/battle/BattleLooks.h"
#include "tests/battle/BattleFixture.h"

namespace {

// lastNumber() takes the last child at that depth, so at least one number must be on the screen
// when it is called.
class FeverAndDamageTest : public BattleFixture {
protected:
    /// The front-most damage number.
    const TextLabel& lastNumber() const { return *static_cast<const TextLabel*>(nodesAt(Z_DAMAGE).back()); }
};

TEST_F(FeverAndDamageTest, ABreakInAFeverLetsItRunOutAndTheNextFeverNeedsAHundredAndFifty)
{
    start();
    const TimeGageClass& gauges = *battle->m_pTimeGage;
    // One point short of the hundred that the first fever needs, so the next hit starts it.
    battle->m_pTimeGage->m_nFeverCharge = 99;
    pressAs(ICON_ELEMENT_0);
    ASSERT_TRUE(gauges.m_bFever);

    // This press and the one before it take a step each. They are the 2 added to the count below.
    pressAs(ICON_BOMB);
    EXPECT_TRUE(gauges.m_bFever);
    EXPECT_TRUE(gauges.m_pFeverBar->isVisible());
    EXPECT_FALSE(gauges.m_pChargeBarBg->isVisible());
    EXPECT_EQ(gauges.m_nFeverLevel, 0);

    // Two seconds from the press that started it.
    EXPECT_EQ(2 + stepUntil([&gauges] { return !gauges.m_bFever; }), 120);
    // The level rises when the fever ends, not when it starts, and with it the next charge goes
    // from 100 to 150.
    EXPECT_EQ(gauges.m_nFeverLevel, 1);
    EXPECT_TRUE(gauges.m_pChargeBar->isVisible());
    EXPECT_EQ(gauges.m_pChargeBar->width(), 0);
    EXPECT_FALSE(gauges.m_pChargeBarBg->isVisible());

    player->hit();
    EXPECT_TRUE(gauges.m_pChargeBarBg->isVisible());
    // With the hit before, this makes 149 of 150 points, so the bar is 251 * 149 / 150 = 249.33
    // wide and the fever is still one hit away.
    player->hit(148);
    ASSERT_FALSE(gauges.m_bFever);
    EXPECT_NEAR(gauges.m_pChargeBar->width(), 251.0f * 149 / 150, 0.01);
    player->hit();
    EXPECT_TRUE(gauges.m_bFever);
    EXPECT_EQ(gauges.m_pFeverBar->color(), GREEN);
}

TEST_F(FeverAndDamageTest, ALandingShowsItsDamageAndTakesItFromTheBoss)
{
    start();
    const struct {
        int kind;
        const char* text;
        Color color;
        int hp;
    } landings[] = {
        {ICON_ELEMENT_2, "-10", WHITE, 49'990},
        {ICON_ELEMENT_3 + CRITICAL_HIT, "-20", {255, 255, 50}, 49'970},
    };
    for (const auto& landing : landings) {
        // One call both shows the number and takes the damage: 50,000 falls to 49,990, and the
        // critical landing doubles the 10 to leave 49,970.
        battle->m_pEff->dmgTextAction({300, 1400}, landing.kind);
        EXPECT_EQ(lastNumber().text(), landing.text);
        EXPECT_EQ(lastNumber().color(), landing.color);
        EXPECT_EQ(lastNumber().scale(), 1.5f);
        EXPECT_EQ(g_GData->m_nBossNowHp, landing.hp);
    }
    step(15);
    EXPECT_NEAR(lastNumber().y(), 1475, 6);
    step(16);
    EXPECT_THAT(nodesAt(Z_DAMAGE), IsEmpty());
}

TEST_F(FeverAndDamageTest, WithEffectsOffTheAssistStillShowsItsSlashAndNumberButNoBurst)
{
    g_GData->m_bOptFlag[OPT_EFFECT] = false;
    start();
    battle->m_fAssistRate = 100;
    battle->m_nAssistPower = 77;
    pressAs(ICON_ELEMENT_0);
    // The assist takes its 77 in the frame of the press, while the press's own 10 are still in
    // flight.
    EXPECT_EQ(g_GData->m_nBossNowHp, 50'000 - 77);
    EXPECT_EQ(battle->m_pEff->m_pSwordBatch->children().size(), 2u);

    step(9);
    ASSERT_EQ(nodesAt(Z_DAMAGE).size(), 1u);
    EXPECT_EQ(lastNumber().text(), "-77");
    EXPECT_EQ(lastNumber().color(), (Color{255, 100, 100}));
    // With effects off the sword batch is the only node at this depth, so there is no burst.
    EXPECT_THAT(nodesAt(Z_STRIKE), ElementsAre(battle->m_pEff->m_pSwordBatch));
    EXPECT_EQ(g_GData->m_nBossNowHp, 50'000 - 77); // the number deals nothing more

    step(70); // past the landing's own number too
    EXPECT_THAT(nodesAt(Z_DAMAGE), IsEmpty());
    EXPECT_THAT(battle->m_pEff->m_pSwordBatch->children(), IsEmpty());

    // The slash comes from the side that the engine draws, by offsets from the C library, and the number
    // starts 660 across and 360 up from the slash's corner.
    for (const auto& [side, x] : {std::pair{0, 540 - 600 + 660.0f}, {1, 540 + 600 - 660.0f}}) {
        // Seeding, drawing both offsets and seeding again makes assistEffAction() draw the same
        // two. The order counts: across first, then up.
        srand48(7);
        const auto offset = [] { return static_cast<float>(lrand48() % 201 - 100); };
        const float dx = offset();
        const float dy = offset();
        srand48(7);
        dice.integers = {side};
        battle->m_pEff->assistEffAction();
        EXPECT_EQ(stepUntil([this] { return !nodesAt(Z_DAMAGE).empty(); }), 9); // the slash's first quarter turn
        EXPECT_EQ(lastNumber().x(), x + dx) << "side " << side;
        EXPECT_EQ(lastNumber().y(), 1360 + dy) << "side " << side;
        // Lets this round's number disappear, or the wait for the next one would end at once.
        step(40);
    }
}

TEST_F(FeverAndDamageTest, AGaugeFlashesOnEachPointAndItsGlowBrightensWithTheFill)
{
    g_GData->m_bOptFlag[OPT_EFFECT] = true;
    start();
    const BUiClass& panel = *battle->m_pBUi;
    const ParticleEffect& glow = *panel.m_pGageParticle[1];
    const Sprite& flash = *panel.m_pFlashSprite[1];
    const auto alphas = [&glow] { return std::pair{glow.startColor().a, glow.endColor().a}; };
    EXPECT_EQ(glow.startColor().withAlpha(1), (ColorF{0.2f, 0.9f, 1, 1}));
    // The glow's alpha is (fill + 0.1) times 0.4 at the start colour and 0.15 at the end, so an
    // empty gauge still glows with 0.04 and 0.015.
    EXPECT_FLOAT_EQ(alphas().first, 0.04f);
    EXPECT_FLOAT_EQ(alphas().second, 0.015f);
    EXPECT_EQ(flash.opacity(), 0);

    battle->m_pBUi->addElPoint(1);
    EXPECT_EQ(flash.opacity(), 255);
    EXPECT_EQ(flash.scale(), 1.5f);
    step(10);
    EXPECT_FLOAT_EQ(panel.m_pGageSprite[1]->height(), 10);
    EXPECT_FLOAT_EQ(alphas().first, (10 / 166.0f + 0.1f) * 0.4f);
    step(30);
    EXPECT_EQ(flash.scale(), 1);
    EXPECT_LT(flash.opacity(), 100);
    // One point is a fifth of the gauge's 166, which is 33.2. The height creeps there over several
    // frames and stands at 10 after the first ten.
    EXPECT_FLOAT_EQ(panel.m_pGageSprite[1]->height(), 33.2f);
    EXPECT_FLOAT_EQ(alphas().second, (0.2f + 0.1f) * 0.15f);
}

} // namespace
