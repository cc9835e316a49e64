/*
 * Looks at the gear screen as a whole: the totals and levels it lists, the glows that mark a rank,
 * the idle movements, the achievements it reports on opening, and the nickname dialog. Most tests
 * write the gear straight into the game data and then open the screen, which reads it while it is
 * being built. Where data changes later, the test goes back through the lobby or calls the layer's
 * setter itself.
 */
#include "tests/progression/ProgressionFixture.h"

namespace {

using testing::Each;

class PartsLayerTest : public ProgressionFixture {
protected:
    void enterNickname(const std::string& text)
    {
        tap(gear()->m_pNickNameBtn);
        type(text);
        tap(gear()->m_pNickInputBtn);
    }

    static bool isTyping() { return gear()->m_pNickTextField->isEditing(); }
};

TEST_F(PartsLayerTest, ShowsLevelsTotalsAndRankGlows)
{
    setCreature(2, 7);
    setGear(PARTS_SHOULDER, 2, 3);
    setGear(PARTS_SWORD, 5, 12);
    g_GData->partsSubNew(PARTS_SWORD, 0, UPGRADE_CREATURE, 4, 9);
    // A sub ability counts towards the total of its kind, not of the gear that carries it: this
    // 0.125 on the sword lifts the hit recovery from 1.2% to 1.325%.
    g_GData->partsSubNew(PARTS_SWORD, 1, PARTS_HELM, 0, 0.125f);
    open(LAYER_PARTS);
    EXPECT_EQ(textsOf(gear()), "Master|Power|35|Play time|8.600%|Hit recovery|1.325%|Critical Rate|5.600%|Stamina|1110|"
                               "Sub attack rate|0.200%|Sub power|2055|Shoulder|Level|3|Helm|Level|1|Forearm|Level|1|"
                               "Armor|Level|1|Dagger|Level|1|Sword|Level|12|Creature|Level|7");
    EXPECT_EQ(gear()->m_pPartsSprite[PARTS_SWORD]->position(), (Vec2{870, 560}));
    // The helm is still at rank 0, which has no glow.
    EXPECT_FALSE(gear()->m_pPartsParticle[PARTS_HELM]->isVisible());
    EXPECT_EQ(gear()->m_pPartsParticle[PARTS_SHOULDER]->startColor(), (ColorF{0.5f, 1, 0, 0.3f}));
    EXPECT_EQ(gear()->m_pPartsParticle[PARTS_SHOULDER]->endColor(), (ColorF{0.5f, 1, 0, 0.15f}));
    EXPECT_EQ(gear()->m_pAvataParticle->startColor(), (ColorF{1, 0.3f, 0, 1}));
    const TextLabel* caption = gear()->m_pPartsLvLabel[PARTS_SWORD];
    const TextLabel* number = gear()->m_pPartsLvNumLabel[PARTS_SWORD];
    // The number starts 5 after the caption's right edge, and the pair as a whole is centred on
    // the sword at x 870, whatever the width of the number.
    EXPECT_FLOAT_EQ(number->x(), caption->x() + caption->width() + 5);
    EXPECT_FLOAT_EQ((caption->x() + number->x() + number->width()) / 2, 870);

    tap(gear()->m_pHelpBtn);
    EXPECT_THAT(texts(), Contains("Description of ability"));
    dismissTopDialog();
    expectNoDialogLeft();
}

TEST_F(PartsLayerTest, TheTopRankGlowsInEveryColourAndNoEffectsMeanNoGlows)
{
    // A mean of 0.5 with a variance of 0.5 lets each colour channel run from 0 to 1, which gives
    // particles of every colour.
    constexpr ColorF GREY{0.5f, 0.5f, 0.5f, 0};
    setGear(PARTS_HELM, 6, 1);
    openDetails(PARTS_HELM);
    const struct {
        const ParticleEffect* glow;
        ColorF start, end, endVariance;
    } glows[] = {
        {gear()->m_pPartsParticle[PARTS_HELM], GREY.withAlpha(0.3f), GREY.withAlpha(0.15f), GREY},
        {gear()->m_pAvataParticle, GREY.withAlpha(1), {0, 0, 0, 0.5f}, {}},
        {details()->m_pPartsParticle, GREY.withAlpha(0.5f), GREY.withAlpha(0.15f), GREY},
    };
    for (const auto& [glow, start, end, endVariance] : glows) {
        EXPECT_TRUE(glow->isVisible());
        EXPECT_EQ(glow->startColor(), start);
        EXPECT_EQ(glow->endColor(), end);
        EXPECT_EQ(glow->startColorVariance(), GREY);
        EXPECT_EQ(glow->endColorVariance(), endVariance);
    }

    g_GData->m_bOptFlag[OPT_EFFECT] = false;
    // The glows are made along with the screen, so the switched-off effects show only after a
    // fresh lobby.
    toLobby();
    openDetails(PARTS_HELM);
    EXPECT_EQ(details()->m_pPartsParticle, nullptr);
    EXPECT_EQ(gear()->m_pAvataParticle, nullptr);
    EXPECT_THAT(gear()->m_pPartsParticle, Each(nullptr));
    EXPECT_THAT(all<ParticleEffect>(), IsEmpty());
    // With the glows missing, both setters still have to return without touching a null pointer.
    gear()->setPartsParticle();
    gear()->setAvataParticle();
}

TEST_F(PartsLayerTest, TheAvatarBreathesAndTheCreatureBreathesOrHovers)
{
    setCreature(3, 1);
    open(LAYER_PARTS);
    // Watches one measure for 300 frames and returns its lowest and highest value, long enough to
    // take in the whole movement.
    const auto swing = [this](const Node* node, float (Node::*measure)() const) {
        std::pair<float, float> range{(node->*measure)(), (node->*measure)()};
        for (int frame = 0; frame < 300; ++frame) {
            step();
            range = {std::min(range.first, (node->*measure)()), std::max(range.second, (node->*measure)())};
        }
        return range;
    };
    const auto [flattest, tallest] = swing(gear()->m_pAvata, &Node::scaleY);
    // The extremes may fall between two frames, hence the tolerance.
    EXPECT_NEAR(flattest, 0.99f, 0.0003f);
    EXPECT_NEAR(tallest, 1.005f, 0.0003f);
    const float feet = gear()->m_pCharSprite->y();
    const auto [lowest, highest] = swing(gear()->m_pCharSprite, &Node::scaleY);
    // The creature is drawn at half size, yet moves by the same amounts as the avatar: 0.01 below
    // and 0.005 above its resting scale.
    EXPECT_NEAR(lowest, 0.49f, 0.0005f);
    EXPECT_NEAR(highest, 0.505f, 0.0005f);

    // Stage 10 flies.
    g_GData->m_nEvolution = 10;
    gear()->setCharSprite();
    // A flying creature keeps its scale and moves its y instead, between the resting height and 20
    // below it.
    EXPECT_EQ(swing(gear()->m_pCharSprite, &Node::scaleY), std::pair(0.5f, 0.5f));
    const auto [floor, top] = swing(gear()->m_pCharSprite, &Node::y);
    EXPECT_NEAR(floor, feet - 20, 0.01f);
    EXPECT_FLOAT_EQ(top, feet);
}

TEST_F(PartsLayerTest, EachTotalUnlocksItsAchievementFromItsGoalOn)
{
    const auto unlockedOnOpening = [this] {
        // Achievements are reported as the screen opens, so each check starts from a new lobby.
        toLobby();
        openSideScreen(LAYER_PARTS);
        return host.reports();
    };
    // What a fresh gear's total lacks of its goal.
    const std::tuple<int, float, const char*> goals[] = {
        {PARTS_SWORD, 1110, "unlock 86"},   {PARTS_DAGGER, 1.8f, "unlock 87"}, {PARTS_ARMOR, 90, "unlock 88"},
        {PARTS_FOREARM, 4.4f, "unlock 89"}, {PARTS_HELM, 6.3f, "unlock 90"},   {PARTS_SHOULDER, 6.3f, "unlock 91"},
    };
    for (const auto& [kind, lack, report] : goals) {
        // Falls 0.01 short of the goal, then meets it exactly, which pins the limit as inclusive.
        // Each call refills the same slot, so the amounts don't add up from one goal to the next.
        g_GData->partsSubNew(0, 0, kind, 0, lack - 0.01f);
        EXPECT_THAT(unlockedOnOpening(), ElementsAre("unlock 76"));
        g_GData->partsSubNew(0, 0, kind, 0, lack);
        EXPECT_THAT(unlockedOnOpening(), ElementsAre(report, "unlock 76"));
    }

    // Top rank everywhere and every slot filled bring the two remaining achievements.
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        setGear(kind, 6, 1);
        for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot)
            g_GData->partsSubNew(kind, slot, PARTS_ARMOR, 4, 50);
    }
    EXPECT_THAT(unlockedOnOpening(), IsSupersetOf({"unlock 92", "unlock 93"}));
}

TEST_F(PartsLayerTest, ANicknameIsStoredAndShownAsTyped)
{
    open(LAYER_PARTS);
    // The samples hold format codes, quotes, several scripts, exactly fifty bytes and nothing at
    // all; none may be altered on the way to the save or the label.
    for (const std::string& name :
         Lines{"%s%n%d", "'); DROP TABLE x;--\"", "용사 بطل 勇者 ğç", std::string(50, 'W'), ""}) {
        enterNickname(name);
        EXPECT_FALSE(isTyping());
        // An empty name is stored as empty, and only the label falls back to "Master".
        EXPECT_EQ(gear()->m_pNickNameLabel->text(), name.empty() ? "Master" : name);
        EXPECT_EQ(gear()->m_pNickNameBtn->position(), (Vec2{745, 1510}));
        EXPECT_EQ(store.getString("save_46"), name);
    }
}

TEST_F(PartsLayerTest, MoreThanFiftyBytesAreRefusedWithNothingLost)
{
    open(LAYER_PARTS);
    enterNickname("Ada");
    // The limit counts bytes, not characters: 48 letters and one Korean syllable of three bytes in
    // UTF-8 make 51, though they are just 49 characters.
    for (const std::string& name : {std::string(48, 'a') + "용", std::string(400, 'a')}) {
        enterNickname(name);
        EXPECT_THAT(texts(), Contains("It is too long"));
        // A refused name stays in the field for correction; closing the dialog then keeps the old
        // one.
        EXPECT_EQ(gear()->m_pNickTextField->text(), name);
        EXPECT_TRUE(isTyping());
        tap(gear()->m_pNickCloseBtn);
        EXPECT_STREQ(g_GData->m_sNickname, "Ada");
        EXPECT_EQ(store.getString("save_46"), "Ada");
    }
    tap(gear()->m_pNickNameBtn);
    EXPECT_THAT(texts(), Not(Contains("It is too long")));
    EXPECT_EQ(gear()->m_pNickTextField->text(), "");
}

TEST_F(PartsLayerTest, TheNicknameDialogShutsOutTheScreenAndOutlastsTheBackKey)
{
    open(LAYER_PARTS);
    tap(gear()->m_pNickNameBtn);
    type("Ad");
    // While the dialog is up, neither the screen's back button nor the gear behind it may react.
    tap(BACK_BUTTON);
    tap(gear()->m_pPartsSprite[PARTS_SWORD]);
    EXPECT_EQ(details(), nullptr);
    ASSERT_EQ(g_menuScene->m_nLayerType, LAYER_PARTS);

    back();
    step(SLIDE_STEPS);
    // The key has put the screen away with the dialog still on it. Typing now must not reach the
    // field, so the "Ad" from before and the later "a" give "Ada".
    type("unseen");
    open(LAYER_PARTS);
    type("a");
    tap(gear()->m_pNickInputBtn);
    EXPECT_STREQ(g_GData->m_sNickname, "Ada");
}

} // namespace
