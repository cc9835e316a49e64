/*
 * Runs the lobby as a hub: it builds the top bar and the main panel, then swaps the panel for one
 * side screen at a time and puts it back. openLayer() and closeLayer() are a pair joined by
 * m_nLayerType, and the gear upgrade panels form a second level under the gear screen, marked by
 * m_bPartsUpgrade. mainRoop() advances the boost, poison and rest timers and moves the shown gem
 * count toward the real one. Side screens come from sideScreen(), which builds them on first use,
 * and dropSideScreens() forgets them when the language or the effects option changes.
 */
#include "Classes/lobby/MenuScene.h"

#include "Classes/lobby/MenuLayer.h"
#include "Classes/lobby/OptLayer.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/progression/UpgradeLayer.h"
#include "Classes/side/BossLayer.h"
#include "Classes/side/DicLayer.h"
#include "Classes/side/MedalLayer.h"
#include "Classes/side/ShopLayer.h"

#include <utility>

MenuScene* g_menuScene = nullptr;

namespace {

// Back to front. The gear screen lies over the main panel, while the other side screens, the gear
// upgrade panels among them, lie under it; the bar stays over them all, and popups stand above the
// dimmer.
enum Z { Z_BG, Z_SIDE_SCREEN, Z_MAIN_PANEL, Z_GEAR_SCREEN, Z_BAR, Z_BAR_TEXT, Z_DIMMER, Z_POPUP };

constexpr int TUTORIAL_GEMS = 10000;
constexpr float BG_SHIFT = 300;

// The two bonus icons stand in from the right edge of the top bar.
constexpr float ICON1_FROM_RIGHT = 90;
constexpr float ICON2_FROM_ICON1 = 160;
constexpr float BONUS_ICON_SIZE = 125;
constexpr float GEMS_CLEARANCE = 10;

/// These push the main panel and the backdrop to the right; the others push the panel up.
bool comesFromLeft(int code)
{
    return code == LAYER_OPT || code == LAYER_DIC;
}

/// The back key does what the panel's own way out would do, and nothing while an attempt runs.
void backOutOf(UpgradeLayer* panel)
{
    if (!panel->m_bOpen)
        return;
    // The visible button tells the panel's state: the back button means it can simply close, the
    // OK button that a result waits to be confirmed. With neither visible the key is ignored.
    if (panel->m_pBackBtn->isVisible())
        panel->close();
    else if (panel->m_pOkBtn->isVisible())
        panel->resultOkBtn();
}

} // namespace

MenuScene::MenuScene() : SceneScreen(Z_POPUP) {}

Scene* MenuScene::createScene()
{
    setGlviewType(GLVIEW_MENU);
    // Set only when create() has returned, so code that runs while the lobby is being built cannot
    // rely on this pointer yet.
    g_menuScene = create();
    return sceneWith(g_menuScene);
}

void MenuScene::init()
{
    SceneScreen::init();
    GameSharing::UnlockAchivement(ACH_LOBBY);
}

void MenuScene::initImg()
{
    m_pBg = addSprite("bg.png", {winWidth() / 2, winHeight() / 2}, {.z = Z_BG});
    m_pDim = addDimmer(Z_DIMMER);

    const float barY = winHeight() - g_GData->m_fTopMargin - 100;
    m_pNutIcon = addSprite("menu/nut.png", {180, barY}, {.z = Z_BAR, .anchor = RIGHT, .scale = 0.6f});
    m_pNutLabel = addNumber("", m_pNutIcon->position() + Vec2{20, 5},
                            {.size = 80, .outline = 5, .z = Z_BAR, .anchor = LEFT, .color = DARK_YELLOW});
    setNutLabel();

    std::tie(m_pIcon1, m_pIcon1Label) =
        addBonusIcon("menu/icon_buff02.png", {winWidth() - ICON1_FROM_RIGHT, barY}, Z_BAR);
    m_pIcon1TimeLabel = addNumber("", m_pIcon1->position() + Vec2{0, -95},
                                  {.size = 45, .outline = 3, .z = Z_BAR_TEXT, .color = YELLOW, .hidden = true});
    // Must come after m_pIcon1TimeLabel is made, because it also shows or hides that label.
    setIcon1Label();
    std::tie(m_pIcon2, m_pIcon2Label) =
        addBonusIcon("menu/icon_buff01.png", m_pIcon1->position() + Vec2{-ICON2_FROM_ICON1, 0}, Z_BAR);
    setIcon2Label();

    m_pMenuLayer = add(MenuLayer::create(), Z_MAIN_PANEL);
}

void MenuScene::initSound()
{
    g_Sound->playBGM(BGM_LOBBY);
}

void MenuScene::release()
{
    stopLoop();
    // Cleared before the panels go, and mainRoop() tests it before it touches the lobby again at
    // the end of a frame.
    g_menuScene = nullptr;
    m_pMenuLayer->release();
    dropSideScreens(SideScreens::ALL);
    SceneScreen::release();
}

void MenuScene::grantTutorialGems()
{
    if (g_GData->m_nTutoStep != TUTO_LEVELUP_DONE)
        return;
    // The step moves on and is saved before the gems are given, so the next call returns at the
    // test above and the gift is not repeated. Calls come both when the lobby starts and when the
    // upgrade screen closes.
    g_GData->m_nTutoStep = TUTO_WAIT_GEAR;
    g_GData->saveData(SAVE_TUTO_STEP);
    g_GData->getNut(TUTORIAL_GEMS);
}

float MenuScene::getTotalValue(int kind)
{
    // The creature's kind is handled before the range check, which gives 0 for whatever is not a
    // gear kind.
    if (kind == UPGRADE_CREATURE)
        return withRings(static_cast<float>(creaturePower()) + g_GData->getPartsSubSum(kind));
    if (kind < 0 || kind >= PARTS_COUNT)
        return 0;
    // Forearm and armor have a base of their own beneath gear and sub-options. Armor's total is
    // the maximum stamina, so with nothing from gear or sub-options it is still 1000.
    const float base = kind == PARTS_FOREARM ? BASE_CRITICAL : kind == PARTS_ARMOR ? 1000.0f : 0.0f;
    return gearValue(kind) + g_GData->getPartsSubSum(kind) + base;
}

void MenuScene::refillStamina()
{
    g_GData->m_nStamina = toInt(getTotalValue(PARTS_ARMOR));
    g_GData->saveData(SAVE_STAMINA);
}

void MenuScene::setNutLabel()
{
    // Shows m_nNutView, the count that runs after the real m_nNut, so the number rolls instead of
    // jumping.
    m_pNutLabel->setText(grouped(static_cast<int>(g_GData->m_nNutView)));
    // On a narrow screen a large count would run under the bonus icons; it is drawn smaller instead.
    const float iconsLeft = winWidth() - ICON1_FROM_RIGHT - ICON2_FROM_ICON1 - BONUS_ICON_SIZE / 2;
    // In a window 1080 wide the icons begin at 1080 - 90 - 160 - 62.5 = 767.5. With the label
    // starting at x = 200, 557.5 is left, so a count 800 wide is scaled to about 0.7; one that
    // fits keeps scale 1.
    const float room = iconsLeft - GEMS_CLEARANCE - m_pNutLabel->x();
    m_pNutLabel->setScale(std::min(1.0f, room / m_pNutLabel->width()));
}

void MenuScene::setIcon1Label()
{
    showBoost(m_pIcon1, m_pIcon1Label, g_GData->m_fMultiple);
    m_pIcon1TimeLabel->setVisible(isBoosted());
    if (isBoosted())
        setIcon1TimeLabel();
}

void MenuScene::setIcon1TimeLabel()
{
    const int seconds = toInt(g_GData->m_fMultipleTime);
    // The seconds are printed as two separate digits to keep the leading zero: 125 gives 2, 0 and
    // 5, shown as 2:05. Taking seconds % 10 directly works because 60 is a multiple of 10.
    m_pIcon1TimeLabel->setText(formatted("%d:%d%d", seconds / 60, seconds % 60 / 10, seconds % 10));
}

void MenuScene::setIcon2Label()
{
    m_pIcon2Label->setText(necklaceBonusText());
}

void MenuScene::mainRoop(float dt)
{
    roopTimers(dt);
    roopNut();
    roopPopup();
    roopEnd();
    // The lobby may just have been released.
    if (applyPushItem() && g_menuScene)
        g_menuScene->setIcon1Label();
}

void MenuScene::roopTimers(float dt)
{
    if (g_GData->roopMultipleTime(dt)) {
        setIcon1TimeLabel();
        // The boost has run out: the icon is redrawn, and the shop's buttons are updated if that
        // screen has been built.
        if (g_GData->m_fMultipleTime <= 0) {
            setIcon1Label();
            if (m_pShopLayer)
                m_pShopLayer->setShopBtn();
        }
    }

    // A poisoned creature does not rest.
    if (g_GData->roopStopTime(dt)) {
        m_pMenuLayer->setBattleBtnTime();
        // When the poison ends, the battle button is set anew and the creature gets its plain
        // colour back.
        if (g_GData->m_fStopTime <= 0) {
            m_pMenuLayer->setBattleBtn();
            m_pMenuLayer->m_pCharSprite->setColor(WHITE);
        }
    } else if (g_GData->roopEnergyTime(dt)) {
        m_pMenuLayer->setBattleBtnTime();
        // The end of the rest is what fills the stamina.
        if (g_GData->m_fEnergyTime <= 0) {
            m_pMenuLayer->setBattleBtn();
            refillStamina();
        }
    }
}

void MenuScene::roopNut()
{
    // Both are at most MAX_NUT, so the signed difference fits.
    const int gap = static_cast<int>(g_GData->m_nNut) - static_cast<int>(g_GData->m_nNutView);
    if (gap == 0)
        return;
    // The gap is rounded to a float, but its tenth is taken in double: above 2^24 the two differ.
    const int tenth = toInt(static_cast<double>(static_cast<float>(gap)) / 10.0);
    // Each call closes a tenth of the gap, so 10000 new gems add 1000, then 900, and so on. The
    // step is at least 1 either way, or the count would stall just short of its goal. A negative
    // step wraps when cast to unsigned, and adding it then subtracts.
    g_GData->m_nNutView += static_cast<unsigned>(gap > 0 ? std::max(tenth, 1) : std::min(tenth, -1));
    setNutLabel();
}

template <class T>
T* MenuScene::cached(T*& screen, int z)
{
    // The pointer is taken by reference so that the new screen is stored in the caller's member. A
    // screen that already exists is returned as it is, and z is not used again.
    if (!screen)
        screen = add(T::create(), z);
    return screen;
}

SideScreen* MenuScene::sideScreen(int code)
{
    switch (code) {
    case LAYER_BOSS:
        return cached(m_pBossLayer, Z_SIDE_SCREEN);
    case LAYER_MEDAL:
        return cached(m_pMedalLayer, Z_SIDE_SCREEN);
    case LAYER_PARTS:
        return cached(m_pPartsLayer, Z_GEAR_SCREEN);
    case LAYER_UPGRADE:
        // The kind is written before the panel is created, the same order as in
        // openPartsUpgradeLayer().
        if (!m_pUpgradeLayer)
            g_GData->m_nUpgradeType = UPGRADE_CREATURE;
        return cached(m_pUpgradeLayer, Z_SIDE_SCREEN);
    case LAYER_SHOP:
        return cached(m_pShopLayer, Z_SIDE_SCREEN);
    case LAYER_OPT:
        return cached(m_pOptLayer, Z_SIDE_SCREEN);
    case LAYER_DIC:
        return cached(m_pDicLayer, Z_SIDE_SCREEN);
    default:
        return nullptr;
    }
}

void MenuScene::openLayer(int code)
{
    // These two are shown by GameSharing and have no screen here, so sideScreen() gives null and
    // nothing slides or changes m_nLayerType.
    if (code == LAYER_LEADERBOARD)
        GameSharing::ShowLeaderBoardMenu();
    else if (code == LAYER_ACHIEVEMENT)
        GameSharing::ShowAchievementsUI();
    SideScreen* screen = sideScreen(code);
    if (!screen)
        return;

    screen->openLayer();
    if (comesFromLeft(code)) {
        m_pMenuLayer->closeRightLayer();
        bgMoveLeft();
    } else {
        m_pMenuLayer->closeDownLayer();
    }
    m_nLayerType = code;
    m_pBg->run(fadeTo(0.1f, 100));
    g_Sound->playEff(SOUND_SLIDE);
}

void MenuScene::closeLayer()
{
    // Reset first, so a second call during the slide finds LAYER_NONE, gets no screen and returns.
    // The old code is kept to pick the matching way back.
    const int code = std::exchange(m_nLayerType, LAYER_NONE);
    SideScreen* screen = sideScreen(code);
    if (!screen)
        return;

    if (comesFromLeft(code)) {
        m_pMenuLayer->openLeftLayer();
        bgRemove();
    } else {
        m_pMenuLayer->openDownLayer();
    }
    screen->closeLayer();
    m_pBg->run(fadeTo(0.1f, 255));

    // Whatever the screen may have changed is brought up to date.
    if (code == LAYER_MEDAL || code == LAYER_PARTS || code == LAYER_UPGRADE)
        m_pMenuLayer->setPlusNumLabel();
    if (code == LAYER_MEDAL && m_pPartsLayer)
        m_pPartsLayer->setInfoLabel();
    if (code == LAYER_DIC)
        m_pMenuLayer->setDicNew(false);
    if (code == LAYER_UPGRADE) {
        // May drop the cached gear screen, which is why refreshPartsLayer() follows it and accepts
        // a missing one.
        m_pMenuLayer->setPartsNew(true);
        refreshPartsLayer();
        grantTutorialGems();
        m_pMenuLayer->setDicNew(true);
    }
}

void MenuScene::openPartsUpgradeLayer(int kind)
{
    // kind indexes m_pPartsUpgradeLayer unchecked, so it must lie from 0 to PARTS_COUNT - 1, and
    // the gear screen must already exist. m_nLayerType stays as it is; m_bPartsUpgrade alone marks
    // this second level.
    g_GData->m_nUpgradeType = kind;
    cached(m_pPartsUpgradeLayer[kind], Z_SIDE_SCREEN)->openLeftLayer();
    m_pPartsLayer->closeLeftLayer();
    bgMoveRight();
    m_bPartsUpgrade = true;
    g_Sound->playEff(SOUND_SLIDE);
}

void MenuScene::closePartsUpgradeLayer()
{
    m_pPartsLayer->openRightLayer();
    refreshPartsLayer();
    bgRemove();
    // The open panel is found again through m_nUpgradeType, so that value must not change while
    // the panel is up.
    m_pPartsUpgradeLayer[g_GData->m_nUpgradeType]->closeRightLayer();
    m_bPartsUpgrade = false;
}

void MenuScene::refreshPartsLayer()
{
    if (!m_pPartsLayer)
        return;
    m_pPartsLayer->setPartsUpLabel();
    m_pPartsLayer->setInfoLabel();
    m_pPartsLayer->setPartsParticle();
    m_pPartsLayer->setAvataParticle();
}

// The backdrop's moves are named for the side from which a screen comes in.

void MenuScene::bgMoveLeft()
{
    m_pBg->run(moveBy(SLIDE_SECONDS, {BG_SHIFT, 0}));
}

void MenuScene::bgMoveRight()
{
    m_pBg->run(moveBy(SLIDE_SECONDS, {-BG_SHIFT, 0}));
}

void MenuScene::bgRemove()
{
    // Goes to the fixed centre instead of back by BG_SHIFT, so it undoes a shift to either side.
    m_pBg->run(moveTo(SLIDE_SECONDS, {winWidth() / 2, winHeight() / 2}));
}

void MenuScene::changeLanguage()
{
    m_pMenuLayer->changeLanguage();
    dropSideScreens(SideScreens::ALL_BUT_OPTIONS);
}

void MenuScene::changeEff(bool on)
{
    // The main panel lives as long as the lobby and is changed in place; the side screens are
    // dropped and built again when next opened.
    m_pMenuLayer->changeEff(on);
    dropSideScreens(SideScreens::WITH_EFFECTS);
}

void MenuScene::dropSideScreens(SideScreens which)
{
    drop(m_pUpgradeLayer);
    drop(m_pMedalLayer);
    drop(m_pBossLayer);
    drop(m_pShopLayer);
    if (which == SideScreens::ALL)
        drop(m_pOptLayer);
    drop(m_pPartsLayer);
    if (which != SideScreens::WITH_EFFECTS)
        drop(m_pDicLayer);
    // A reference, so that drop() works on the array's own slot and not on a copy.
    for (UpgradeLayer*& panel : m_pPartsUpgradeLayer)
        drop(panel);
}

void MenuScene::backKeyReleased()
{
    if (isLeaving())
        return;
    // An open popup takes the key before any screen beneath it, and closes without choosing an
    // answer.
    if (g_GData->m_bPopupOpen)
        return closePopup(ANSWER_NONE);

    switch (m_nLayerType) {
    case LAYER_NONE:
        openExitPopup();
        break;
    case LAYER_PARTS:
        backOutOfParts();
        break;
    case LAYER_UPGRADE:
        // While the tutorial hand is shown, the key does nothing here.
        if (!m_pUpgradeLayer->m_pTutoHand)
            backOutOf(m_pUpgradeLayer);
        break;
    case LAYER_BOSS:
        if (m_pBossLayer->m_bOpen && g_GData->m_nBossChangeWait == 0)
            closeLayer();
        break;
    default:
        // No null check is needed, since openLayer() stores only codes that have a screen. m_bOpen
        // makes a press during the slide do nothing.
        if (sideScreen(m_nLayerType)->m_bOpen)
            closeLayer();
        break;
    }
}

void MenuScene::backOutOfParts()
{
    // Innermost level first: the upgrade panel, then the info window, then the gear screen itself.
    // The info window also waits until m_nSubChangeWait is 0.
    if (m_bPartsUpgrade)
        backOutOf(m_pPartsUpgradeLayer[g_GData->m_nUpgradeType]);
    else if (m_pPartsLayer->m_bOpen && !m_pPartsLayer->m_pPartsInfoLayer)
        closeLayer();
    else if (m_pPartsLayer->m_bOpen && g_GData->m_nSubChangeWait == 0)
        m_pPartsLayer->closeInfo();
}
