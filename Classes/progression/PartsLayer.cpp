/*
 * Builds the gear screen and refreshes it piece by piece. The setters read g_GData again and
 * update the nodes made in initImg, so code that changes a level, rank or sub-option must call the
 * matching setter afterwards. Pressing a slot leads to onInfo, which records the kind in g_GData
 * and puts the details layer over the dimmer; closeInfo takes both away. The screen ignores
 * touches while the details or the upgrade panel are up, and in the tutorial's gear step a single
 * slot responds.
 */
#include "Classes/progression/PartsLayer.h"

#include "Classes/lobby/MenuLayer.h"
#include "Classes/lobby/MenuScene.h"
#include "Classes/progression/Gear.h"
#include "Classes/progression/PartsInfoLayer.h"
#include "Classes/shell/PopupLayer.h"

namespace {

// From the window's centre.
constexpr Grid SLOTS{.first = {-330, 350}, .step = {660, -300}, .columns = 2};
constexpr Grid ABILITIES{.first = {-430, -550}, .step = {480, -65}, .columns = 2};
constexpr Vec2 CREATURE_BOX{0, -200};

// Shared by the hand's position and by touchDown, so that the slot pointed at is the one that
// responds.
constexpr int TUTORIAL_KIND = PARTS_FOREARM;

/// The totals count the bases that every creature has.
constexpr struct {
    int kind;
    float total;
    Achievement achievement;
} ABILITY_GOALS[] = {
    {PARTS_SWORD, 1500, ACH_SWORD_TOTAL}, {PARTS_DAGGER, 2, ACH_DAGGER_TOTAL},
    {PARTS_ARMOR, 1200, ACH_ARMOR_TOTAL}, {PARTS_FOREARM, 10, ACH_FOREARM_TOTAL},
    {PARTS_HELM, 7.5f, ACH_HELM_TOTAL},   {PARTS_SHOULDER, 7.5f, ACH_SHOULDER_TOTAL},
};

void showLevel(int level, const Node* picture, TextLabel* caption, TextLabel* number)
{
    number->setText(formatted("%d", level));
    // The row is centred again after each change because the number's width changes with its
    // digits. The picture must already exist, as it gives the centre.
    centreRow(picture->x(), 5, {caption, number});
}

} // namespace

void PartsLayer::initData()
{
    // Not saved: the tutorial starts over if the player leaves before its attempt.
    if (g_GData->m_nTutoStep == TUTO_WAIT_GEAR && isGearUnlocked())
        g_GData->m_nTutoStep = TUTO_GEAR;
}

void PartsLayer::initImg()
{
    // The window comes first because the slots and totals are placed from m_pWin.
    const Vec2 win = addWindow(Z_WINDOW);
    m_pWinLine = addLine(-450, Z_LINE);
    addNickName(win + Vec2{0, 670});
    addBackButton(Z_BUTTON);
    m_pHelpBtn = addSprite("menu/btn_help.png", win + Vec2{-425, 660}, {.z = Z_BUTTON, .frame = {131, 131}});
    addSlots();

    m_pAvata = addSprite("menu/avata.png", win + Vec2{0, -380}, {.z = Z_AVATAR, .anchor = BOTTOM});
    m_pAvataParticle = addEffect("particle/part_char_back.plist", m_pAvata->position() + Vec2{0, 600}, Z_AVATAR_GLOW);
    setAvataParticle();

    addTotals();
    m_pDim = addDimmer(Z_DIMMER);
    // initData has already run its check, so the step may have become TUTO_GEAR just now. The hand
    // needs the slot's picture, hence its place after addSlots.
    if (g_GData->m_nTutoStep == TUTO_GEAR)
        m_pTutoHand = addTutoHand(m_pPartsSprite[TUTORIAL_KIND]->position(), Z_HAND, Z_RING);
    addNickNameDialog();
}

void PartsLayer::addSlots()
{
    constexpr TextLook NAME{.size = 50, .outline = 2, .z = Z_SLOT_TEXT};
    constexpr TextLook LEVEL{.size = 40, .outline = 2, .z = Z_SLOT_TEXT, .anchor = BOTTOM_LEFT};
    constexpr TextLook NUMBER{.size = 60, .outline = 8, .z = Z_SLOT_TEXT, .anchor = BOTTOM_LEFT, .color = YELLOW};

    m_pPartsBgBatch = addBatch("menu/parts_bg.png", Z_SLOT);
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        const Vec2 slot = m_pWin->position() + SLOTS[kind];
        addCell(m_pPartsBgBatch, slot)->setTag(kind);
        placePartsSprite(kind);
        m_pPartsParticle[kind] = addEffect("particle/parts_1.plist", slot, Z_SLOT_GLOW);
        m_pPartsNameLabel[kind] = addText(TEXT_PARTS_SHOULDER + kind, slot + Vec2{0, 110}, NAME);
        m_pPartsLvLabel[kind] = addText(TEXT_LEVEL, slot + Vec2{0, -130}, LEVEL);
        m_pPartsLvNumLabel[kind] = addNumber("", slot + Vec2{0, -140}, NUMBER);
    }
    setPartsParticle();

    const Vec2 box = m_pWin->position() + CREATURE_BOX;
    addSprite("menu/creature_box.png", box, {.z = Z_SLOT});
    setCharSprite();
    m_pCreatureLabel = addText(TEXT_CREATURE, box + Vec2{0, 163}, NAME);
    m_pCharLvLabel = addText(TEXT_LEVEL, box + Vec2{0, -210}, LEVEL);
    m_pCharLvNumLabel = addNumber("", box + Vec2{0, -220}, NUMBER);
    // Comes last because it fills in the creature's level too, which needs the creature's picture
    // and both of its labels.
    setPartsUpLabel();
}

void PartsLayer::addTotals()
{
    const Vec2 win = m_pWin->position();
    m_pPowerLabel = addText(TEXT_PARTS_POWER, win + Vec2{-430, -480},
                            {.size = 60, .outline = 5, .z = Z_TEXT, .anchor = LEFT, .color = ORANGE});
    m_pPowerNumLabel = addNumber("", after(m_pPowerLabel, 20),
                                 {.size = 60, .outline = 5, .z = Z_TEXT, .anchor = LEFT, .color = YELLOW});
    for (int i = 0; i < PARTS_COUNT; ++i) {
        const Vec2 place = win + ABILITIES[i];
        m_pInfoNameLabel[i] =
            addText(TEXT_ABILITY_PLAY_TIME + i, place, {.size = 40, .outline = 3, .z = Z_TEXT, .anchor = LEFT});
        m_pInfoNumLabel[i] = addNumber("", after(m_pInfoNameLabel[i], 10),
                                       {.size = 40, .outline = 3, .z = Z_TEXT, .anchor = LEFT, .color = YELLOW});
    }
    // This also checks the achievements, so goals that were reached elsewhere are granted when the
    // screen is built.
    setInfoLabel();
}

void PartsLayer::setPartsUpLabel()
{
    for (int kind = 0; kind < PARTS_COUNT; ++kind)
        showLevel(g_GData->m_nPartsLevel[kind], m_pPartsSprite[kind], m_pPartsLvLabel[kind], m_pPartsLvNumLabel[kind]);
    showLevel(g_GData->m_nLevel, m_pCharSprite, m_pCharLvLabel, m_pCharLvNumLabel);
}

void PartsLayer::setPartsParticle()
{
    for (int kind = 0; kind < PARTS_COUNT; ++kind)
        showRankGlow(m_pPartsParticle[kind], g_GData->m_nPartsRank[kind], 0.3f);
}

void PartsLayer::setAvataParticle()
{
    showAvatarGlow(m_pAvataParticle, g_GData->getBestPartsRank());
}

void PartsLayer::setPartsSprite(int /*kind*/)
{
    for (int kind = 0; kind < PARTS_COUNT; ++kind)
        placePartsSprite(kind);
}

void PartsLayer::placePartsSprite(int kind)
{
    // Serves the first build as well as later refreshes; the pointer is still null the first time.
    discard(m_pPartsSprite[kind]);
    m_pPartsSprite[kind] =
        addSprite(partsPicture(kind, g_GData->m_nPartsRank[kind]), m_pWin->position() + SLOTS[kind], {.z = Z_PICTURE});
}

void PartsLayer::setCharSprite()
{
    const Vec2 feet = m_pWin->position() + CREATURE_BOX + Vec2{0, -150};
    discard(m_pCharSprite);
    m_pCharSprite =
        addSprite(creaturePicture(g_GData->m_nEvolution), feet, {.z = Z_PICTURE, .anchor = BOTTOM, .scale = 0.5f});
    // A flying creature drifts between its place and 20 below it, while mainRoop makes the others
    // breathe. The scale of 0.5 above is the middle that breathing works around, so the two must
    // change together.
    if (currentCreature().m_bFly)
        hover(m_pCharSprite, feet, feet + Vec2{0, -20});
}

void PartsLayer::setInfoLabel()
{
    m_pPowerNumLabel->setText(abilityText(UPGRADE_CREATURE, MenuScene::getTotalValue(UPGRADE_CREATURE)));
    for (int kind = 0; kind < PARTS_COUNT; ++kind)
        m_pInfoNumLabel[kind]->setText(abilityText(kind, MenuScene::getTotalValue(kind)));

    // Runs on every refresh, so an achievement is requested again for as long as its goal is met.
    // Reaching the total exactly is enough: 7.5 passes for the helm.
    for (const auto& goal : ABILITY_GOALS) {
        if (MenuScene::getTotalValue(goal.kind) >= goal.total)
            GameSharing::UnlockAchivement(goal.achievement);
    }
    if (g_GData->getAllPartsSubType())
        GameSharing::UnlockAchivement(ACH_SUB_ALL_ONE_TYPE);
    if (g_GData->getAllPartsSubRank())
        GameSharing::UnlockAchivement(ACH_SUB_ALL_TOP_GRADE);
}

void PartsLayer::onInfo(int kind)
{
    // Must be set before the details layer is created, because that layer reads its kind from here
    // while it is being built.
    g_GData->m_nInfoParts = kind;
    m_pDim->setVisible(true);
    // The last showing left the dimmer at 200, so it has to start from 0 again to fade in.
    m_pDim->setOpacity(0);
    m_pDim->run(fadeTo(0.2f, 200));
    m_pPartsInfoLayer = add(PartsInfoLayer::create(), Z_DETAILS);
    // Starts at nothing because the details layer grows itself with popIn, and it takes no touches
    // until that has ended.
    m_pPartsInfoLayer->setScale(0);
}

void PartsLayer::closeInfo()
{
    // takesTouches treats a non-null pointer as open details, so the gear screen responds again
    // only once this one is cleared.
    MenuScene::drop(m_pPartsInfoLayer);
    m_pDim->setVisible(false);
}

void PartsLayer::openActionEnd()
{
    SideScreen::openActionEnd();
    GameSharing::UnlockAchivement(ACH_PARTS_SCREEN);
    if (g_GData->m_bTutoParts)
        return;
    openHelp();
    g_GData->m_bTutoParts = true;
    // The flag is set before saving so that the save includes it; from then on the early return
    // above keeps the help from opening by itself.
    g_GData->saveData(SAVE_TUTO_PARTS);

    // The badge drops a screen that was built before the tutorial was due, and the lobby must not stay empty.
    MenuScene* hub = lobby();
    // The lobby is held in a local because this call can drop the very screen that is running.
    // Nothing after it may use a member of this object.
    hub->m_pMenuLayer->setPartsNew(true);
    if (!hub->m_pPartsLayer)
        hub->openLayer(LAYER_PARTS);
}

void PartsLayer::closeActionEnd()
{
    closeInfo();
    SideScreen::closeActionEnd();
}

void PartsLayer::mainRoop(float /*dt*/)
{
    roopPopup();
    // The limits are absolute scales. For the creature, which rests at 0.5, 0.505 is one percent
    // taller and 0.49 two percent flatter.
    breathe(m_pAvata, m_nAvataAni, {.step = 0.0003f, .tallest = 1.005f, .flattest = 0.99f});
    if (!currentCreature().m_bFly)
        breathe(m_pCharSprite, m_nCharAni, {.step = 0.0005f, .tallest = 0.505f, .flattest = 0.49f});
}

void PartsLayer::roopPopup()
{
    lobby()->takeAnswer(POPUP_TUTO_PARTS);
}

void PartsLayer::openHelp()
{
    lobby()->openPopup()->setPopupTutoParts();
}

bool PartsLayer::takesTouches() const
{
    return SideScreen::takesTouches() && !lobby()->m_bPartsUpgrade && !m_pPartsInfoLayer;
}

void PartsLayer::touchDown(const Touch& touch)
{
    // While the hand is up, the back button, the help and the other slots are all out of reach, so
    // the tutorial can only go forward.
    if (m_pTutoHand && g_GData->m_nTutoStep == TUTO_GEAR) {
        pressSlot(touch, TUTORIAL_KIND);
        return;
    }
    if (m_pNickInputBox->isVisible())
        return touchDownInNickNameDialog(touch);

    // The buttons are tried in turn, and the first to take the touch ends the chain.
    if (!pressBackButton(touch, pressedFrame(m_pBackBtn)) &&
        !press(touch, m_pHelpBtn, SOUND_BUTTON, [this] { openHelp(); }))
        press(touch, m_pNickNameBtn, SOUND_BUTTON, [this] { onNickName(); });
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        if (pressSlot(touch, kind))
            break;
    }
}

bool PartsLayer::pressSlot(const Touch& touch, int kind)
{
    Sprite* picture = m_pPartsSprite[kind];
    // The result tells touchDown whether the slot took the touch, so that it can stop looking. The
    // kind is captured by value for the action.
    return press(
        touch, picture,
        {.look = pressedScale({picture}, 1.1f), .sound = SOUND_PARTS_SELECT, .action = [this, kind] { onInfo(kind); }});
}
