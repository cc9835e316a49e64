/*
 * Builds a panel for raising the creature or one gear kind, and keeps its labels in step with the
 * player state. initImg creates the nodes of the level, evolution and rank views together, and
 * several of them share a place on the window. setEvolution decides from level and tier what is on
 * offer, and showPhase then shows the nodes that fit the offer and the progress of the attempt.
 * When a result is dismissed, resultOkBtn ends a finished offer and resetUpgrade goes through
 * those two steps again.
 */
#include "Classes/progression/UpgradeLayer.h"

#include "Classes/lobby/MenuLayer.h"
#include "Classes/lobby/MenuScene.h"
#include "Classes/progression/Gear.h"

namespace {

// Back to front: a value follows from its place in the list, so a new layer belongs where it is to
// be drawn.
enum Z {
    Z_DIMMER,
    Z_WINDOW,
    Z_LINE,
    Z_BACK,
    Z_ICON,
    Z_BURST,
    Z_GLOW,
    Z_ITEM,
    Z_PARTICLES,
    Z_TEXT,
    Z_ARROWS,
    Z_BUTTON_PARTICLES,
    Z_BUTTON,
    Z_RESULT_BUTTON,
    Z_CAPTION,
    Z_RING,
    Z_HAND,
};

/// Bits, so that a set of them is a number.
enum PanelView { LEVEL_UP = 1, EVOLUTION = 2, NEXT_RANK = 4 };

// Of the upgrade button, above the window's centre.
constexpr float BUTTON_HEIGHT = -350;
// Lower than the usual button, because the evolution view puts its power row at -300, where a
// button at -350 would cover it.
constexpr float EVOLUTION_BUTTON_HEIGHT = -500;

constexpr ColorF GEAR_SPARKS{1, 0.2f, 1, 1};
constexpr TextLook ROW_CAPTION{.size = 50, .outline = 3, .z = Z_TEXT};
constexpr int VALUE_DECIMALS = 2;

/// The tutorial asks for an attempt at these steps, so it sees to it that the attempt can be paid.
constexpr struct {
    int step;
    int gems;
} TUTORIAL_PRICES[] = {{TUTO_LEVELUP, 100}, {TUTO_LEVELUP + 1, 200}, {TUTO_GEAR, 15000}};

constexpr TextLook rowText(int size, int outline, Vec2 anchor, Color color)
{
    return {.size = size, .outline = outline, .z = Z_TEXT, .anchor = anchor, .color = color};
}

} // namespace

// The base is constructed before m_nType exists, so its argument reads the global type directly.
// m_fItemScale may call isCreature() only because m_nType is declared before it in the class.
UpgradeLayer::UpgradeLayer()
    : SideScreen(g_GData->m_nUpgradeType == UPGRADE_CREATURE ? LAYER_UPGRADE : LAYER_PARTS, Edge::Bottom),
      m_nType(g_GData->m_nUpgradeType), m_fItemScale(isCreature() ? 0.8f : 1.4f)
{
}

int UpgradeLayer::level() const
{
    return isCreature() ? g_GData->m_nLevel : g_GData->m_nPartsLevel[m_nType];
}

int UpgradeLayer::maxLevel() const
{
    return isCreature() ? currentCreature().m_nMaxLevel : currentParts(m_nType).m_nMaxLevel;
}

int UpgradeLayer::tier() const
{
    return isCreature() ? g_GData->m_nEvolution : g_GData->m_nPartsRank[m_nType];
}

// Tiers count from 0, so with a count of 5 the tier 4 is the last: 4 + 1 < 5 fails.
bool UpgradeLayer::hasNextTier() const
{
    return tier() + 1 < (isCreature() ? CREATURE_COUNT : PARTS_RANK_COUNT);
}

// Takes tier and level as arguments so that the next level or tier can be previewed. Neither is
// checked here: setPlusNumLabel tests the level and setEvolution the tier before asking for one
// further.
float UpgradeLayer::valueAt(int tier, int level) const
{
    if (!isCreature())
        return g_GameDB->getPartsValue(m_nType, tier, level);
    return static_cast<float>(g_GameDB->m_CreatureData[tier].powerAt(level));
}

const char* UpgradeLayer::nameAt(int tier) const
{
    return isCreature() ? nameOf(g_GameDB->m_CreatureData[tier]) : nameOf(g_GameDB->m_PartsData[m_nType][tier]);
}

bool UpgradeLayer::isTutorialStep() const
{
    const int step = g_GData->m_nTutoStep;
    return isCreature() ? step >= TUTO_LEVELUP && step < TUTO_LEVELUP_DONE : step == TUTO_GEAR;
}

void UpgradeLayer::initData()
{
    const auto owned = static_cast<int>(g_GData->m_nNut);
    for (const auto& [step, gems] : TUTORIAL_PRICES) {
        // Only the difference is given: with 30 gems at a price of 100, 70 are added.
        if (g_GData->m_nTutoStep == step && owned < gems)
            g_GData->getNut(gems - owned);
    }
}

void UpgradeLayer::initImg()
{
    m_pDim = addDimmer(Z_DIMMER);
    m_pDim->setVisible(true);
    const Vec2 win = addWindow(Z_WINDOW);
    m_pBottomLine = addLine(-620, Z_LINE);
    addTitle(TEXT_LEVEL_UP, Z_TEXT);
    m_pTitleLabel->setColor({220, 220, 220});
    addBackButton(Z_BACK, isCreature() ? Edge::Bottom : Edge::Right);
    addFigure(win + Vec2{0, 200});

    // Must precede the name, value and evolution rows, which add their arrows as cells of this
    // batch.
    m_pArrowBatch = addBatch("menu/arrow.png", Z_ARROWS);
    m_pLevelTextLabel = addText(TEXT_LEVEL, win + Vec2{0, 480}, rowText(60, 4, LEFT, WHITE));
    m_pLevelLabel = addNumber("", win + Vec2{0, 480}, rowText(60, 4, LEFT, {220, 220, 0}));
    setLevelLabel();
    addNameRow(win);
    addValueRow(win + Vec2{0, -30});
    addEvolutionRows(win + Vec2{0, -300}, win + Vec2{0, -130});
    addControls(win);

    hoverItem();
    // Comes after the rows, whose labels it overwrites, and before showPhase, which reads the
    // m_bEvolution set here.
    setEvolution();
    showPhase(IDLE);
    showResultButtons(false);
    // Placed last because setEvolution may have moved the upgrade button that the hand points at.
    if (isTutorialStep())
        m_pTutoHand = addTutoHand(m_pUpgradeBtn->position(), Z_HAND, Z_RING);
}

void UpgradeLayer::addFigure(Vec2 home)
{
    const Vec2 ground = home + Vec2{0, -168};
    m_pItemSprite = addItem(tier(), home);
    if (isCreature()) {
        m_pLightBatch = addBatch("menu/playerlight.png", Z_GLOW);
        m_pLightBatch->setPosition(ground);
    } else {
        m_pLightBatch = addGlow(ground, {.z = Z_GLOW, .back = {201, 0, 153}, .front = {255, 133, 251}, .scale = 0.8f});
    }
    m_pItemParticle1 =
        addEffect(isCreature() ? "particle/player_1.plist" : "particle/upgrade_1.plist", ground, Z_PARTICLES, 0.8f);
    m_pItemParticle2 =
        addEffect(isCreature() ? "particle/player_2.plist" : "particle/upgrade_2.plist", ground, Z_PARTICLES, 0.8f);
    m_pUpgradingParticle = addEffect("particle/upgrading_1.plist", home, Z_PARTICLES);
    if (m_pUpgradingParticle && !isCreature())
        m_pUpgradingParticle->setStartColor(GEAR_SPARKS);
}

Sprite* UpgradeLayer::addItem(int tier, Vec2 position)
{
    return addSprite(isCreature() ? creaturePicture(tier) : partsPicture(m_nType, tier), position,
                     {.z = Z_ITEM, .scale = m_fItemScale});
}

// Starts with empty labels, which setEvolution fills when a next tier is on offer. The creature's
// names stand at the height of the level text; both can use it because showPhase shows the level
// text in the level view alone.
void UpgradeLayer::addNameRow(Vec2 win)
{
    if (isCreature()) {
        const Vec2 row = win + Vec2{0, 480};
        m_pNameLabel = addText("", row + Vec2{-75, 0}, rowText(50, 4, RIGHT, WHITE));
        m_pNextNameLabel = addText("", row + Vec2{75, 0}, rowText(50, 4, LEFT, YELLOW));
        m_pNameResultLabel = addText("", row, rowText(60, 4, CENTRE, YELLOW));
        m_pNameArrow = addCell(m_pArrowBatch, row, {.scale = 0.6f});
    } else {
        // Two gear names are too long for one line.
        const Vec2 middle = win + Vec2{0, 450};
        m_pNameLabel = addText("", middle + Vec2{0, 60}, rowText(50, 4, CENTRE, WHITE));
        m_pNextNameLabel = addText("", middle + Vec2{0, -50}, rowText(60, 4, CENTRE, YELLOW));
        m_pNameResultLabel = addText("", middle, rowText(70, 4, CENTRE, YELLOW));
        m_pNameArrow = addSprite("menu/arrow_d.png", middle, {.z = Z_TEXT, .scale = 0.6f});
    }
}

// The two numbers are anchored towards the arrow, which leaves 180 between them whatever their
// length. The result label shares the arrow's place and is shown instead of the three after a
// success.
void UpgradeLayer::addValueRow(Vec2 row)
{
    m_pValueLabel = addNumber("", row + Vec2{-90, 0}, rowText(90, 8, RIGHT, WHITE));
    m_pNextValueLabel = addNumber("", row + Vec2{90, 0}, rowText(90, 8, LEFT, ORANGE));
    m_pValueResultLabel = addNumber("", row, rowText(90, 8, CENTRE, YELLOW));
    m_pValueArrow = addCell(m_pArrowBatch, row, {.scale = 0.8f});
    m_pValueTextLabel = addText("", row + Vec2{0, 80}, ROW_CAPTION);
    setPlusNumLabel();
}

// Built for gear too, but filled by setEvLabel and shown for the creature only. The level row at
// -130 lies over the price at -160, which the evolution view leaves out.
void UpgradeLayer::addEvolutionRows(Vec2 power, Vec2 level)
{
    m_pEvPowerLabel = addNumber("", power + Vec2{-90, 0}, rowText(100, 8, RIGHT, WHITE));
    m_pEvNextPowerLabel = addNumber("", power + Vec2{90, 0}, rowText(100, 8, LEFT, YELLOW));
    m_pEvPowerResultLabel = addNumber("", power, rowText(100, 8, CENTRE, YELLOW));
    m_pEvPowerTextLabel = addText(TEXT_POWER, power + Vec2{0, 80}, ROW_CAPTION);
    m_pEvPowerArrow = addCell(m_pArrowBatch, power, {.scale = 0.8f});

    m_pEvLevelLabel = addNumber("", level + Vec2{-90, 0}, rowText(70, 4, RIGHT, WHITE));
    m_pEvNextLevelLabel = addNumber("", level + Vec2{90, 0}, rowText(70, 4, LEFT, YELLOW));
    m_pEvLevelResultLabel = addNumber("", level, rowText(100, 8, CENTRE, YELLOW));
    m_pEvLevelTextLabel = addText(TEXT_LEVEL, level + Vec2{0, 80}, ROW_CAPTION);
    m_pEvLevelArrow = addCell(m_pArrowBatch, level, {.scale = 0.6f});
}

void UpgradeLayer::addControls(Vec2 win)
{
    constexpr TextLook CAPTION{.size = 60, .outline = 4, .z = Z_CAPTION};
    const Vec2 price = win + Vec2{0, -160};
    const Vec2 button = win + Vec2{0, BUTTON_HEIGHT};
    const Vec2 rate = win + Vec2{0, -500};
    const Vec2 toggle = win + Vec2{0, -660};

    m_pNutIcon = addSprite("menu/nut.png", price, {.z = Z_ICON, .anchor = LEFT, .scale = 0.7f});
    m_pPriceLabel = addNumber("0", price, rowText(100, 6, LEFT, YELLOW));
    setPriceLabel();
    m_pUpgradeBtn = addSprite("menu/btn_upgrade.png", button, {.z = Z_BUTTON, .frame = {523, 194}});
    m_pUpgradeLabel = addText(TEXT_LEVEL_UP, button, CAPTION);
    m_pEvolutionParticle = addEffect("particle/evolution.plist", button, Z_BUTTON_PARTICLES);
    m_pRateTextLabel = addText("", rate, rowText(50, 3, LEFT, WHITE));
    m_pRateLabel = addNumber("", rate, rowText(50, 3, LEFT, YELLOW));
    setUpRateLabel();

    m_pResultLabel = addText("", price, rowText(120, 8, CENTRE, YELLOW));
    // Hidden by its size: showPhase makes the label visible after an attempt, at the place the
    // price has left, but at scale 0 nothing is seen until it is scaled up.
    m_pResultLabel->setScale(0);
    m_pOkBtn = addSprite("result/resultokbtn.png", button + Vec2{-205, 0}, {.z = Z_RESULT_BUTTON, .frame = {493, 200}});
    m_pOkLabel = addText(TEXT_OK, m_pOkBtn->position(), CAPTION);
    m_pShareBtn = addSprite("result/shartbtn.png", button + Vec2{250, 0}, {.z = Z_RESULT_BUTTON, .frame = {393, 200}});
    m_pShareLabel = addText(TEXT_SHARE, m_pShareBtn->position(), {.size = 50, .outline = 4, .z = Z_CAPTION});

    m_pUpSelectBtn = addSprite("menu/upselect_btn.png", toggle, {.z = Z_ICON, .anchor = LEFT, .frame = {70, 70}});
    m_pUpSelectLabel = addText(TEXT_UNTIL_SUCCESS, toggle, rowText(50, 3, LEFT, WHITE));
    centreRow(win.x, 20, {m_pUpSelectBtn, m_pUpSelectLabel});
}

Vec2 UpgradeLayer::itemRest()
{
    return {winWidth() / 2, winHeight() / 2 + 50};
}

void UpgradeLayer::hoverItem()
{
    hover(m_pItemSprite, itemRest() + Vec2{0, 50}, itemRest());
}

void UpgradeLayer::addBurst()
{
    if (!m_pUpgradingParticle)
        return;
    ParticleEffect* burst = addParticles("particle/upgrading_2.plist", m_pUpgradingParticle->position(), Z_BURST);
    if (!isCreature())
        burst->setStartColor(GEAR_SPARKS);
}

void UpgradeLayer::setLevelLabel()
{
    m_pLevelLabel->setText(formatted(" %d/%d", level(), maxLevel()));
    centreRow(m_pWin->x(), 10, {m_pLevelTextLabel, m_pLevelLabel});
}

void UpgradeLayer::setPlusNumLabel()
{
    // At the top level there is no next value to look up, so 0 is used; for gear with a rank left,
    // setEvolution replaces it.
    const float next = level() < maxLevel() ? valueAt(tier(), level() + 1) : 0;
    m_pValueTextLabel->setText(textOf(TEXT_ABILITY_PLAY_TIME + m_nType));
    m_pValueLabel->setText(abilityText(m_nType, valueAt(tier(), level()), VALUE_DECIMALS));
    m_pNextValueLabel->setText(abilityText(m_nType, next, VALUE_DECIMALS));
}

void UpgradeLayer::setEvLabel()
{
    m_pEvLevelLabel->setText(formatted("%d/%d", level(), maxLevel()));
    // Reads the table one tier ahead, so a next tier has to exist; setEvolution checks that before
    // it calls. A new stage begins at level 1.
    m_pEvNextLevelLabel->setText(formatted("1/%d", g_GameDB->m_CreatureData[tier() + 1].m_nMaxLevel));
    m_pEvPowerLabel->setText(abilityText(m_nType, valueAt(tier(), level())));
    m_pEvNextPowerLabel->setText(abilityText(m_nType, valueAt(tier() + 1, 1)));
}

void UpgradeLayer::showPrice(int price)
{
    showGems(m_pNutIcon, m_pPriceLabel, price, m_pWin->x());
}

void UpgradeLayer::showRate(int captionSlot, float rate)
{
    m_pRateTextLabel->setText(formatted("%s :", textOf(captionSlot)));
    m_pRateLabel->setText(formatted(" %0.3f%%", rate));
    centreRow(m_pWin->x(), 0, {m_pRateTextLabel, m_pRateLabel});
}

// Matches the view and phase bits against the table below. A failed rank-up is view NEXT_RANK (4)
// in phase FAILED (4): PAID is 1 | 4 = 5 and UNCHANGED is 1 | 2 | 4 = 7, so the old value row
// stays and m_pResultLabel joins it, while the price, listed for IDLE only, is hidden.
void UpgradeLayer::showPhase(Phase phase)
{
    constexpr int PAID = LEVEL_UP | NEXT_RANK; // an evolution has no price and no roll
    constexpr int NEXT_TIER = EVOLUTION | NEXT_RANK;
    constexpr int EVERY_VIEW = PAID | EVOLUTION;
    constexpr int UNCHANGED = IDLE | PULSING | FAILED;
    constexpr int ALWAYS = UNCHANGED | SUCCEEDED;
    // Each node stands in one group only. In two, the later group would overrule the earlier,
    // since showNodes hides as well as shows.
    const struct {
        int views;
        int phases;
        // These lists point to temporary arrays that last as long as the groups array itself, so
        // an entry must not be copied out of the method.
        std::initializer_list<Node*> nodes;
    } groups[] = {
        {EVERY_VIEW, IDLE, {m_pBackBtn, m_pUpgradeBtn, m_pUpgradeLabel}},
        {EVERY_VIEW, PULSING, {m_pUpgradingParticle}},
        {LEVEL_UP, ALWAYS, {m_pLevelTextLabel, m_pLevelLabel}},
        {PAID, ALWAYS, {m_pValueTextLabel, m_pRateTextLabel, m_pRateLabel}},
        {PAID, ALWAYS, {m_pBottomLine, m_pUpSelectBtn, m_pUpSelectLabel}},
        {PAID, IDLE, {m_pNutIcon, m_pPriceLabel}},
        {PAID, UNCHANGED, {m_pValueLabel, m_pValueArrow, m_pNextValueLabel}},
        {PAID, SUCCEEDED, {m_pValueResultLabel}},
        {PAID, FAILED | SUCCEEDED, {m_pResultLabel}},
        {NEXT_TIER, IDLE, {m_pEvolutionParticle}},
        {NEXT_TIER, UNCHANGED, {m_pNameLabel, m_pNameArrow, m_pNextNameLabel}},
        {NEXT_TIER, SUCCEEDED, {m_pNameResultLabel}},
        {EVOLUTION, ALWAYS, {m_pEvLevelTextLabel, m_pEvPowerTextLabel}},
        {EVOLUTION, UNCHANGED, {m_pEvLevelLabel, m_pEvLevelArrow, m_pEvNextLevelLabel}},
        {EVOLUTION, UNCHANGED, {m_pEvPowerLabel, m_pEvPowerArrow, m_pEvNextPowerLabel}},
        {EVOLUTION, SUCCEEDED, {m_pEvLevelResultLabel, m_pEvPowerResultLabel}},
    };
    const PanelView view = !m_bEvolution ? LEVEL_UP : isCreature() ? EVOLUTION : NEXT_RANK;
    for (const auto& group : groups)
        showNodes(group.nodes, (group.views & view) != 0 && (group.phases & phase) != 0);
}

void UpgradeLayer::showResultButtons(bool shown)
{
    showNodes({m_pOkBtn, m_pOkLabel, m_pShareBtn, m_pShareLabel}, shown);
}

void UpgradeLayer::setOffer(int slot, float buttonHeight)
{
    const Vec2 button = m_pWin->position() + Vec2{0, buttonHeight};
    m_pTitleLabel->setText(textOf(slot));
    m_pUpgradeLabel->setText(textOf(slot));
    m_pUpgradeBtn->setPosition(button);
    m_pUpgradeLabel->setPosition(button);
}

// Does nothing unless the top level is reached and a tier is left: at 20/20 on the last tier the
// level view stays. It can only switch the offer on; endEvolution switches it off.
void UpgradeLayer::setEvolution()
{
    if (level() < maxLevel() || !hasNextTier())
        return;
    m_bEvolution = true;
    m_pNameLabel->setText(nameAt(tier()));
    m_pNextNameLabel->setText(nameAt(tier() + 1));
    if (isCreature()) {
        setEvLabel();
        setOffer(TEXT_EVOLUTION, EVOLUTION_BUTTON_HEIGHT);
    } else {
        setOffer(TEXT_UPGRADE, BUTTON_HEIGHT);
        // Gear reuses the price, next value and rate labels of the level view, so their texts are
        // replaced with those of the rank-up.
        showPrice(currentParts(m_nType).m_nRankUpPrice);
        m_pNextValueLabel->setText(abilityText(m_nType, valueAt(tier() + 1, 1), VALUE_DECIMALS));
        showRate(TEXT_RANK_UP_RATE, currentParts(m_nType).m_fRankUpRate);
    }
    // The effect was created at BUTTON_HEIGHT and has to follow the button down for an evolution.
    if (m_pEvolutionParticle)
        m_pEvolutionParticle->setPosition(m_pUpgradeLabel->position());
}

void UpgradeLayer::endEvolution()
{
    m_bEvolution = false;
    setOffer(TEXT_LEVEL_UP, BUTTON_HEIGHT);
}

void UpgradeLayer::resetUpgrade()
{
    // The back key can take these two from under a finger.
    if (m_pTouchNode == m_pOkBtn || m_pTouchNode == m_pShareBtn)
        dropTouch();
    m_pDim->run(fadeTo(0.2f, 0));
    m_bUpgrading = false;
    // First the offer, then the view, as in initImg: showPhase would otherwise show the nodes of
    // the old offer.
    setEvolution();
    showPhase(IDLE);
    showResultButtons(false);
}

// Reads m_bEvolution as the offer that was just tried. Ending it here lets resetUpgrade decide
// anew: if the level is still at its top and a further tier is left, the offer comes back.
void UpgradeLayer::resultOkBtn()
{
    if (m_bEvolution && isCreature()) {
        endEvolution();
    } else if (m_bEvolution) {
        endPartsUpgrade();
    } else if (level() >= maxLevel() && !hasNextTier()) {
        // Reached only with no offer pending, at the top level of the last tier. For the creature
        // the menu layer is told as well.
        close();
        if (isCreature())
            lobby()->m_pMenuLayer->setUpMenuMax();
    }
    // Runs after close() as well, so the panel leaves in its idle state.
    resetUpgrade();
}

void UpgradeLayer::close()
{
    if (isCreature())
        lobby()->closeLayer();
    else
        lobby()->closePartsUpgradeLayer();
}

void UpgradeLayer::closeActionEnd()
{
    SideScreen::closeActionEnd();
    // The flag and its picture change together, since setUpSelectBtn only draws what m_bUpSelect
    // says.
    m_bUpSelect = false;
    setUpSelectBtn();
}

void UpgradeLayer::roopPopup()
{
    lobby()->takeAnswer(POPUP_SUB_OPTION_NEW);
    lobby()->takeAnswer(POPUP_UPGRADE_NO_GEMS);
}
