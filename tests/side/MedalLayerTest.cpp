/*
 * Buys, selects and browses relics on the two tabs, where necklaces raise the gems earned and
 * rings raise the power. Most tests set the gems, open the screen, touch fixed points and compare
 * the text lines under the grid. Others follow a purchase further, to the main panel, to a gear
 * screen opened earlier and into a battle. The recorded store flushes show whether a refused
 * purchase has written anything.
 */
#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/NumberClass.h"
#include "Classes/progression/PartsLayer.h"
#include "tests/side/SideFixture.h"

namespace {

constexpr Vec2 NECKLACE_TAB{300, 1270};
constexpr Vec2 RING_TAB{780, 1270};
constexpr Vec2 RELIC_0{210, 1110};
constexpr Vec2 RELIC_8{705, 945};
constexpr Vec2 RELIC_15{210, 615};
constexpr Vec2 EVENT_RELIC{375, 615};
constexpr Vec2 BUY_BUTTON{830, 165};

class MedalLayerTest : public SideFixture {
protected:
    static MedalLayer* screen() { return g_menuScene->m_pMedalLayer; }

    /// What stands under the grid.
    static Lines footer()
    {
        // Only direct children of the screen below y 300 count, which leaves out the labels of
        // dialogs. The lines keep the order in which all() finds them, and callers rely on the
        // price or state coming last.
        Lines shown;
        for (const TextLabel* label : all<TextLabel>()) {
            if (label->parent() == screen() && label->isShown() && label->y() < 300)
                shown.push_back(label->text());
        }
        return shown;
    }

    void openWithGems(unsigned gems)
    {
        g_GData->m_nNut = gems;
        open(LAYER_MEDAL);
    }

    void buy(Vec2 tab, Vec2 relic)
    {
        // The tab has to come first, because changing tabs clears the selection and the buy button
        // acts on the selected relic.
        tap(tab);
        tap(relic);
        tap(BUY_BUTTON);
    }
};

TEST_F(MedalLayerTest, ExactGemsBuyARelicOnce)
{
    // Exactly the price of necklace 8, so the purchase must succeed and leave 0.
    openWithGems(25'000'000);
    EXPECT_EQ(footer(), (Lines{"Gem", "+0.0%"}));
    EXPECT_EQ(screen()->m_pItemSprite[MEDAL_NECKLACE][8]->color(), (Color{100, 100, 100}));
    tap(RELIC_8);
    EXPECT_EQ(footer(), (Lines{"Gem", "+25.0%", "25,000,000", "Purchase"}));
    EXPECT_EQ(pictureOf(screen()->m_pViewItem), "item/item_0_8.png");

    tap(BUY_BUTTON);
    EXPECT_EQ(g_GData->m_nNut, 0u);
    // The key ends in the tab and the relic: 0 for necklaces, 8 for the ninth relic.
    EXPECT_TRUE(store.getBool("save_12_0_8"));
    EXPECT_EQ(host.reports(), Lines{"unlock 80"});
    EXPECT_EQ(footer().back(), "In use");
    EXPECT_EQ(screen()->m_pBuyBtn->color(), (Color{100, 100, 100}));
    EXPECT_EQ(frameX(screen()->m_pItemBatch[MEDAL_NECKLACE]->childWithTag(8)), 154);
    EXPECT_EQ(screen()->m_pItemSprite[MEDAL_NECKLACE][8]->color(), WHITE);
    EXPECT_EQ(g_menuScene->m_pIcon2Label->text(), "25.0%");

    // The gems are filled up again so that ownership alone can stop the second purchase. That tap
    // adds no sound either: the three recorded are the selection, the press and the purchase.
    g_GData->m_nNut = 25'000'000;
    tap(BUY_BUTTON);
    EXPECT_EQ(g_GData->m_nNut, 25'000'000u);
    EXPECT_EQ(audio.effects, (Lines{"sound/ui_btn1.mp3", "sound/ui_btn1.mp3", "sound/ui_relic.mp3"}));

    close();
    open(LAYER_MEDAL);
    // Reopening drops the selection, so the price is gone and the line shows the owned total
    // again.
    EXPECT_EQ(footer(), (Lines{"Gem", "+25.0%"}));
}

TEST_F(MedalLayerTest, ARingShowsOnTheMainPanelAndOnACachedGearScreen)
{
    g_GData->m_nEvolution = 4;
    g_GData->m_nNut = 1'000'000'000;
    open(LAYER_PARTS);
    // This label is kept while its screen is closed. It must later show the new power without the
    // screen being opened again: 60 plus 20% is 72.
    const TextLabel* gearPower = g_menuScene->m_pPartsLayer->m_pPowerNumLabel;
    EXPECT_EQ(gearPower->text(), "60");
    close();

    open(LAYER_MEDAL);
    buy(RING_TAB, RELIC_15);
    close();
    EXPECT_EQ(g_menuScene->m_pMenuLayer->m_pPowerLabel->text(), "72");
    EXPECT_EQ(gearPower->text(), "72");
}

TEST_F(MedalLayerTest, RelicsRaiseThePowerAndTheGemsOfTheNextBattle)
{
    g_GData->m_nEvolution = 4;
    // Enough for both: 1,000,000,000 paid for ring 15 in the test above, and necklace 8 costs
    // 25,000,000.
    openWithGems(1'025'000'000);
    buy(RING_TAB, RELIC_15);
    buy(NECKLACE_TAB, RELIC_8);
    close();
    tap(g_menuScene->m_pMenuLayer->m_pNormalBtn);
    AtkModeScene* battle = awaitScene<AtkModeScene>();
    EXPECT_EQ(battle->m_nAtkPower, 72);

    // Necklace 8 adds 25%, so leaving the battle with 1,000 must save 1,250.
    battle->m_pNumber->m_nScore = 1000;
    back();
    answer(ANSWER_SECOND);
    step();
    EXPECT_EQ(savedInt(SAVE_NUT), 1250);
}

TEST_F(MedalLayerTest, OneGemShortChangesNothing)
{
    openWithGems(9'999'999);
    buy(RING_TAB, RELIC_0);
    EXPECT_THAT(texts(), Contains("Not enough gems"));
    EXPECT_EQ(g_GData->m_nNut, 9'999'999u);
    // An empty list means that the refused purchase has written nothing to the store.
    EXPECT_THAT(store.flushes, IsEmpty());
    EXPECT_EQ(footer().back(), "Purchase");
    answer(ANSWER_FIRST);
    expectNoDialogLeft();
}

TEST_F(MedalLayerTest, TheEventRelicIsNeverSold)
{
    // Only the ring is owned, so the test meets the event relic in both states: the necklace shows
    // neither price nor "Purchase", and the ring shows "In use".
    g_GData->m_bMedal[MEDAL_RING][EVENT_MEDAL_INDEX] = true;
    openWithGems(MAX_NUT);
    // Selecting a relic with a price first means that the price icon has to be hidden again for
    // the event relic.
    tap(RELIC_0);
    buy(NECKLACE_TAB, EVENT_RELIC);
    EXPECT_EQ(footer(), (Lines{"Gem", "+65.0%", "2016 Halloween"}));
    EXPECT_FALSE(screen()->m_pViewNutIcon->isVisible());
    buy(RING_TAB, EVENT_RELIC);
    EXPECT_EQ(footer(), (Lines{"Power", "+25.0%", "2016 Halloween", "In use"}));
    EXPECT_THAT(store.flushes, IsEmpty());
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(MedalLayerTest, OnlyTheOtherTabClearsTheSelectionAndEveryOpeningShowsNecklaces)
{
    g_GData->m_bMedal[MEDAL_RING][2] = g_GData->m_bMedal[MEDAL_RING][10] = true;
    open(LAYER_MEDAL);
    tap(RELIC_8);
    // The necklace tab is already open, so this tap keeps relic 8 selected. It still plays the
    // toggle sound, which is why two toggles are expected below.
    tap(NECKLACE_TAB);
    EXPECT_EQ(screen()->m_nSelectMedal, 8);
    tap(RING_TAB);
    EXPECT_EQ(footer(), (Lines{"Power", "+8.0%"}));
    EXPECT_EQ(audio.effects, (Lines{"sound/ui_btn1.mp3", "sound/ui_toggle.mp3", "sound/ui_toggle.mp3"}));
    EXPECT_TRUE(screen()->m_pItemSprite[MEDAL_RING][0]->isShown());
    EXPECT_FALSE(screen()->m_pItemSprite[MEDAL_NECKLACE][0]->isShown());
    EXPECT_EQ(frameX(screen()->m_pTabBtn[MEDAL_RING]), 480);

    close();
    open(LAYER_MEDAL);
    // The ring tab was open at closing, yet necklaces are shown. None of those is owned, hence
    // 0.0%.
    EXPECT_EQ(footer(), (Lines{"Gem", "+0.0%"}));
}

TEST_F(MedalLayerTest, ABoxIsHitAtTheSizeItIsDrawn)
{
    // Half a box is 61.6 at rest and 77 while it is held.
    open(LAYER_MEDAL);
    // 63 lies just outside the 61.6 of a box at rest, so the press never begins.
    tap(RELIC_0 + Vec2{63, 0});
    EXPECT_EQ(screen()->m_nSelectMedal, -1);
    for (const auto& [slip, selected] : {std::pair{78.0f, -1}, {76.0f, 0}}) {
        down(RELIC_0);
        // The box grows from scale 0.8 to 1 in these steps, which widens its half from 61.6 to 77.
        // A release at 78 therefore misses and one at 76 still selects.
        step(10);
        up(RELIC_0 + Vec2{slip, 0});
        step(10);
        EXPECT_EQ(screen()->m_nSelectMedal, selected);
        EXPECT_EQ(screen()->m_pItemSprite[MEDAL_NECKLACE][0]->scale(), 0.8f);
    }
}

TEST_F(MedalLayerTest, UnderDialogsAllButTheBackButtonWorksAndNothingIsLeftBehind)
{
    openWithGems(0);
    // Without gems each purchase opens a dialog, and the first one does not keep the second from
    // being reached. That leaves two in the stack for the loop to take away one by one.
    buy(NECKLACE_TAB, RELIC_0);
    buy(RING_TAB, RELIC_8);
    EXPECT_EQ(pictureOf(screen()->m_pViewItem), "item/item_1_8.png");
    for (const std::size_t dialogs : {2, 1}) {
        step(20);
        ASSERT_EQ(all<PopupLayer>().size(), dialogs);
        EXPECT_EQ(g_menuScene->m_pDim->opacity(), 200);
        // Earlier sounds are dropped, so the empty list below speaks for the back button alone.
        forget();
        tap(BACK_BUTTON);
        EXPECT_THAT(audio.effects, IsEmpty());
        EXPECT_EQ(g_menuScene->m_nLayerType, LAYER_MEDAL);
        dismissTopDialog();
    }
    expectNoDialogLeft();

    // One tap answers both, since no touch is swallowed.
    tap(BUY_BUTTON);
    tap(BUY_BUTTON);
    answer(ANSWER_FIRST);
    expectNoDialogLeft();
    close();
}

TEST_F(MedalLayerTest, AFingerHeldOnTheBuyButtonUntilTheNextOpeningBuysNothing)
{
    openWithGems(MAX_NUT);
    tap(RELIC_0);
    // A finger of its own, so that the taps made by open() do not lift it. It stays down while the
    // screen closes and opens again.
    down(BUY_BUTTON, 1);
    back();
    step(SLIDE_STEPS);
    open(LAYER_MEDAL);
    up(BUY_BUTTON, 1);
    EXPECT_THAT(store.flushes, IsEmpty());
    EXPECT_EQ(popup(), nullptr);
}

} // namespace
