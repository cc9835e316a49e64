/*
 * Exercises how the lobby swaps its side screens: how they slide, which ones it keeps for the next
 * visit, and how far one press of the back key goes. The fixture sets up the player's data before
 * it enters the lobby, and the helpers then open screens by tapping as a player would. Whether a
 * screen is kept is read from the lobby's own layer pointers, which are null for a screen that was
 * never built or has been dropped.
 */
#include "Classes/lobby/OptLayer.h"
#include "Classes/progression/PartsInfoLayer.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/progression/UpgradeLayer.h"
#include "Classes/side/BossLayer.h"
#include "Classes/side/DicLayer.h"
#include "Classes/side/MedalLayer.h"
#include "Classes/side/ShopLayer.h"
#include "tests/lobby/Lobby.h"

namespace {

// cachedCodes() reports in this order, not in the order of the visits, so expected lists have to
// follow it.
constexpr int SCREENS[] = {LAYER_BOSS, LAYER_MEDAL, LAYER_PARTS, LAYER_UPGRADE, LAYER_SHOP, LAYER_DIC, LAYER_OPT};

class SwitchingTest : public Lobby {
protected:
    SwitchingTest()
    {
        // Stage 3 unlocks the gear panels, the nuts pay for the attempts, and the claimed rewards
        // keep the bestiary's badge off until a test clears one.
        g_GData->m_nEvolution = 3;
        g_GData->m_nNut = 1'000'000;
        std::ranges::fill(g_GData->m_bDicReward, true);
        enter();
    }

    SideScreen* cached(int code) const
    {
        // Indexed by layer code, so the order must match the codes. The two null entries belong to
        // the service buttons, which open no screen.
        SideScreen* const byCode[] = {lobby->m_pBossLayer,
                                      lobby->m_pMedalLayer,
                                      lobby->m_pPartsLayer,
                                      lobby->m_pUpgradeLayer,
                                      lobby->m_pShopLayer,
                                      lobby->m_pOptLayer,
                                      nullptr,
                                      nullptr,
                                      lobby->m_pDicLayer};
        return byCode[code];
    }

    std::vector<int> cachedCodes() const
    {
        std::vector<int> codes;
        std::ranges::copy_if(SCREENS, std::back_inserter(codes), [this](int code) { return cached(code); });
        return codes;
    }

    void visit(int code)
    {
        openSideScreen(code);
        closeSideScreen();
    }

    /// From the gear screen, through the gear's details.
    UpgradeLayer* openGearPanel(int kind)
    {
        // Each tap needs the slide before it to be over, hence the steps in between. The gear
        // screen must already be open.
        tap(lobby->m_pPartsLayer->m_pPartsSprite[kind]);
        step(SLIDE_FRAMES);
        tap(lobby->m_pPartsLayer->m_pPartsInfoLayer->m_pLevelUpBtn);
        step(SLIDE_FRAMES);
        return lobby->m_pPartsUpgradeLayer[kind];
    }

    /// The key is deaf while the attempt runs, and then only dismisses the result.
    void backThroughAnAttempt(const UpgradeLayer* upgrade)
    {
        tap(upgrade->m_pUpgradeBtn);
        // Pressed while the attempt runs, this must neither close the panel nor skip the result.
        back();
        stepUntil([upgrade] { return upgrade->m_pOkBtn->isVisible(); });
        back();
        step(SLIDE_FRAMES);
        EXPECT_FALSE(upgrade->m_pOkBtn->isVisible());
        EXPECT_TRUE(upgrade->m_bOpen);
    }
};

TEST_F(SwitchingTest, EachScreenSlidesInForThePanelAndOutAgainByTheBackKey)
{
    for (const int code : SCREENS) {
        SCOPED_TRACE(code);
        // Codes from LAYER_OPT on have their button among the sub buttons and come in from the
        // left, which moves the panel right by 1080; the others move it up by 1920.
        const bool fromLeft = code >= LAYER_OPT;
        forget();
        tap(fromLeft ? panel->m_pSubBtn[code - LAYER_OPT] : panel->m_pMenuBtn[code]);
        back(); // too early
        EXPECT_EQ(stepUntil([&] { return cached(code)->m_bOpen; }), SLIDE_FRAMES - 2);
        EXPECT_EQ(lobby->m_nLayerType, code);
        EXPECT_EQ(cached(code)->z(), code == LAYER_PARTS ? 3 : 1);
        EXPECT_EQ(panel->position(), (fromLeft ? Vec2{1080, 0} : Vec2{0, 1920}));
        // The background shifts by 300 for a screen from the left, from 540 to 840, and dims to an
        // opacity of 100 until the screen closes.
        EXPECT_EQ(lobby->m_pBg->x(), fromLeft ? 840 : 540);
        EXPECT_EQ(lobby->m_pBg->opacity(), 100);

        closeSideScreen();
        EXPECT_FALSE(cached(code)->isVisible());
        EXPECT_EQ(lobby->m_pBg->x(), 540);
        EXPECT_EQ(lobby->m_pBg->opacity(), 255);
        EXPECT_EQ(audio.effects, (Lines{"sound/ui_btn2.mp3", "sound/ui_uichange.mp3"}));
        // Closing the medal, gear or creature screen reports the score once; the other screens
        // must not report it.
        const bool canChangePower = code >= LAYER_MEDAL && code <= LAYER_UPGRADE;
        EXPECT_EQ(std::ranges::count(host.reports(), "score 3=40"), canChangePower ? 1 : 0);
    }
}

TEST_F(SwitchingTest, TheServicesButtonsOpenNothingSoTheBackKeyOffersToExit)
{
    tap(panel->m_pSubBtn[1]);
    tap(panel->m_pSubBtn[2]);
    EXPECT_EQ(host.calls, (Lines{"isGPGSupported", "openLeaderboardMenu", "isGPGSupported", "showAchievements"}));
    EXPECT_EQ(audio.effects, Lines(2, "sound/ui_btn2.mp3"));

    back();
    // The second answer keeps the game running, which the next press proves by bringing the
    // question up again; the first answer ends it.
    answer(ANSWER_SECOND);
    EXPECT_EQ(host.count("jni_IGA_startSession"), 1);
    back();
    answer(ANSWER_FIRST);
    EXPECT_TRUE(scenes().hasEnded());
}

TEST_F(SwitchingTest, ScreensAreKeptUntilTheEffectsOrTheLanguageChange)
{
    // The first round flips the effects switch and the second changes the language. Both rounds
    // first fill the cache again, so each drop is seen on its own.
    for (const bool ofLanguage : {false, true}) {
        for (const int code : SCREENS)
            visit(code);
        openSideScreen(LAYER_PARTS);
        openGearPanel(PARTS_HELM);
        back();
        step(SLIDE_FRAMES);
        closeSideScreen();
        openSideScreen(LAYER_OPT);
        // Seven screens plus the helm's upgrade panel make eight, although gear and options were
        // opened twice in the round.
        EXPECT_EQ(all<SideScreen>().size(), 8u) << "one of each, however often it was opened";

        if (ofLanguage) {
            tap(lobby->m_pOptLayer->m_pBtnLabel[OPT_BTN_LANGUAGE]);
            choose(popup()->m_pLangLabel[LANG_SPN]);
        } else {
            tap(lobby->m_pOptLayer->m_pOnOffBatch->childWithTag(OPT_EFFECT));
        }
        // The effects switch spares the bestiary and the options screen; a new language spares
        // just the options screen, where the change was made.
        EXPECT_EQ(cachedCodes(), (ofLanguage ? std::vector{LAYER_OPT} : std::vector{LAYER_DIC, LAYER_OPT}));
        // Equal counts show that the helm's panel, which cachedCodes() doesn't cover, went as
        // well.
        EXPECT_EQ(all<SideScreen>().size(), cachedCodes().size());
        closeSideScreen();
    }
    openSideScreen(LAYER_SHOP);
    EXPECT_EQ(lobby->m_pShopLayer->m_pTitleLabel->text(), "Tienda");
}

TEST_F(SwitchingTest, ABadgeThatComesOnAfterLevellingUpDropsItsScreen)
{
    for (const int code : {LAYER_PARTS, LAYER_DIC, LAYER_UPGRADE})
        visit(code);
    EXPECT_EQ(cachedCodes(), (std::vector{LAYER_PARTS, LAYER_UPGRADE, LAYER_DIC}));

    // Both changes turn a badge on, for gear and for the bestiary. The lobby notices when the
    // creature screen closes, drops those two screens and keeps the one just used.
    g_GData->m_nTutoStep = TUTO_WAIT_GEAR;
    g_GData->m_bDicReward[3] = false;
    visit(LAYER_UPGRADE);
    EXPECT_EQ(cachedCodes(), std::vector{LAYER_UPGRADE});
    EXPECT_TRUE(panel->m_pPartsNew->isVisible());
    EXPECT_TRUE(panel->m_pDicNew->isVisible());
}

TEST_F(SwitchingTest, TheBackKeyClosesADialogFirstAndWaitsForABossChange)
{
    openSideScreen(LAYER_BOSS);
    lobby->openVideoOffer(POPUP_BOSS_CHANGE, WIN_SIZE_SMALL, TEXT_BOSS_OFFER);
    back();
    stepUntil([] { return !popup(); });
    // With the dialog gone, a pending boss change still blocks the key until its 30 frames have
    // run out.
    g_GData->m_nBossChangeWait = 30;
    back();
    EXPECT_EQ(lobby->m_nLayerType, LAYER_BOSS);
    step(30);
    closeSideScreen();
}

TEST_F(SwitchingTest, TheBackKeyLeavesTheGearScreenOneLevelAtATime)
{
    openSideScreen(LAYER_PARTS);
    const PartsLayer* gear = lobby->m_pPartsLayer;
    const UpgradeLayer* upgrade = openGearPanel(PARTS_SWORD);
    // The gear panel moves the background 300 to the left of its centre, from 540 to 240.
    EXPECT_EQ(lobby->m_pBg->x(), 240);
    backThroughAnAttempt(upgrade);
    // The first press closes the upgrade panel. The second falls into the slide and must not take
    // the gear screen with it.
    back();
    back(); // too early
    step(SLIDE_FRAMES);
    EXPECT_FALSE(upgrade->isVisible());
    EXPECT_TRUE(gear->m_bOpen);
    EXPECT_EQ(lobby->m_pBg->x(), 540);
    EXPECT_EQ(gear->m_pInfoNumLabel[PARTS_SWORD]->text(), "405");

    tap(gear->m_pPartsSprite[PARTS_HELM]);
    // A pending re-roll holds the details open; once the wait is 0, the same key closes them but
    // leaves the gear screen.
    g_GData->m_nSubChangeWait = 30;
    back();
    EXPECT_TRUE(gear->m_pPartsInfoLayer);
    g_GData->m_nSubChangeWait = 0;
    back();
    EXPECT_FALSE(gear->m_pPartsInfoLayer);
    EXPECT_FALSE(gear->m_pDim->isVisible());
    EXPECT_EQ(lobby->m_nLayerType, LAYER_PARTS);
    closeSideScreen();
}

TEST_F(SwitchingTest, TheBackKeyLeavesTheCreaturePanelOnlyAtRestAndOutsideTheTutorial)
{
    openSideScreen(LAYER_UPGRADE);
    backThroughAnAttempt(lobby->m_pUpgradeLayer);
    closeSideScreen();

    // The step is set before the lobby is entered anew, so the screen is opened under the
    // tutorial, where the key is refused.
    g_GData->m_nTutoStep = TUTO_LEVELUP;
    enter();
    openSideScreen(LAYER_UPGRADE);
    back();
    EXPECT_EQ(lobby->m_nLayerType, LAYER_UPGRADE);
}

} // namespace
