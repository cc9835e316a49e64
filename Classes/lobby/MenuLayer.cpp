/*
 * Builds the lobby's main screen and keeps it in step with g_GData. initImg creates the nodes in
 * an order where later ones take their place from earlier ones, and the set methods then write the
 * current values into them. mainRoop moves the shown records and stamina towards the real ones and
 * picks up the answers of popups. Touches end in a layer, a popup or a noted next scene. A change
 * of language replaces the labels, so the set methods have to run again after it to bring back
 * state, widths and places.
 */
#include "Classes/lobby/MenuLayer.h"

#include "Classes/lobby/MenuScene.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/shell/PopupLayer.h"
#include "Classes/side/DicLayer.h"

namespace {

// The drawing order from back to front. The values count up from the first, so a new entry shifts
// those below it; the tutorial hand stays last to lie over everything here.
enum Z {
    Z_PLATE = 2,
    Z_GLOW,
    Z_CREATURE,
    Z_PARTICLES,
    Z_RECORDS,
    Z_BATTLE_BUTTON,
    Z_STRIP,
    Z_BUTTON,
    Z_BATTLE_TEXT,
    Z_BUTTON_TEXT,
    Z_BADGE,
    Z_BADGE_TEXT,
    Z_POWER,
    Z_STAMINA,
    Z_STAMINA_BAR,
    Z_STAMINA_TEXT,
    Z_RING,
    Z_HAND,
};

// The size of the full bar. Half the width, 234, is also how far left of the middle the bar
// starts.
constexpr Size STAMINA_BAR{468, 48};

// The texts that a change of language builds again in the same look.
constexpr TextLook BADGE_TEXT{.size = 50, .outline = 2, .z = Z_BADGE_TEXT, .color = {255, 50, 50}};
constexpr TextLook RECORD_TITLE{.size = 50, .outline = 3, .z = Z_RECORDS};
constexpr TextLook COMBO_TITLE{.size = 50, .outline = 5, .z = Z_RECORDS, .anchor = LEFT};
constexpr TextLook POWER_TITLE{.size = 60, .outline = 4, .z = Z_POWER};
constexpr TextLook STAMINA_TITLE{.size = 80, .outline = 4, .z = Z_STAMINA};

// A function and not a constant like the looks above, because the font depends on the language
// that g_TD holds at the time of the call.
TextLook menuCaption()
{
    return {.size = 40, .outline = 2, .z = Z_BUTTON_TEXT, .font = g_TD->m_nFont};
}

/// From ACH_POWER_25 on.
constexpr int POWER_GOALS[] = {25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 400};

/// By m_nBattleBtnState.
constexpr struct {
    Color tint;
    int normalCaption;
    int hardCaption;
    Color captionColor;
    // The mode text sits 50 below the middle of the button, so the ready caption goes up by 30.
    // The other two states hide the mode and keep the caption in the middle.
    float captionRise; ///< room for "mode" below it
} BATTLE_BUTTON_LOOKS[] = {
    {WHITE, TEXT_NORMAL, TEXT_HARD, WHITE, 30},
    {GREEN, TEXT_POISONED, TEXT_POISONED, {200, 200, 200}, 0},
    {{150, 150, 150}, TEXT_RESTING, TEXT_RESTING, {200, 200, 200}, 0},
};

/// The least room between a text and the edge of the screen.
constexpr float SCREEN_MARGIN = 10;
/// The least room between two captions of the main buttons.
constexpr float CAPTION_GAP = 8;

/// Where a text centred at `x` stays whole on the screen. On a tall phone the lobby is narrower than
/// the 1080 that its layout counts from, and the texts near the edges would be cut off.
float onScreen(float x, float width)
{
    // On a screen 1080 wide, a text of width 300 wanted at 1000 goes to 1080 - 150 - 10 = 920. The
    // left limit is applied last, so a text too wide for the screen keeps its left end visible.
    // std::clamp would not do here, since its limits must not cross.
    return std::max(std::min(x, winWidth() - width / 2 - SCREEN_MARGIN), width / 2 + SCREEN_MARGIN);
}

// Decides both the caption and the touch of the upgrade button, which shows the maximum and no
// longer opens its layer once this is true.
bool isFullyGrown()
{
    return g_GData->m_nEvolution == CREATURE_COUNT - 1 && g_GData->m_nLevel >= currentCreature().m_nMaxLevel;
}

void showBadge(Node* box, Node* label, bool shown)
{
    for (Node* node : {box, label}) {
        // Stopping first keeps a repeated call from running a second pulse over the first, and
        // starts box and label together so that they swell in step.
        node->stopActions();
        node->setVisible(shown);
        if (shown)
            node->run(forever(sequence(scaleTo(0.4f, 0.9f), scaleTo(0.1f, 1.1f))));
    }
}

/// Moves a shown record a tenth of the way up to the real one, and says whether it moved.
bool rollUp(int& shown, int record)
{
    if (shown >= record)
        return false;
    // From 0 to 250 the steps are 25, then 22, and so on, ever smaller. Below a gap of 10 the
    // division gives 0, and without the least step of 1 the number would never arrive.
    shown += std::max(1, (record - shown) / 10);
    return true;
}

} // namespace

// The menu buttons must exist before the hand and the badges, which are placed by them, and the
// creature before changeEff, which reads its x.
void MenuLayer::initImg()
{
    addBattleButtons();
    addMenuButtons();
    const int step = g_GData->m_nTutoStep;
    if (step == TUTO_START)
        m_pTutoHand = addTutoHand(m_pNormalBtn->position(), Z_HAND, Z_RING);
    else if (step >= TUTO_LEVELUP && step < TUTO_LEVELUP_DONE)
        m_pTutoHand = addTutoHand(m_pMenuBtn[LAYER_UPGRADE]->position(), Z_HAND, Z_RING, true);
    addBadges();

    // The creature, its glow, the records and the power all count from this point: the records
    // plate lies at 900 + 680 = 1580 and the power number at 960.
    const Vec2 feet{winWidth() / 2, 900};
    m_pCharSprite = addCreature(feet, BOTTOM);
    m_pLightBatch = addCreatureGlow(feet + Vec2{0, 50}, Z_GLOW, 1);
    changeEff(effectsAreOn());
    addRecords(feet + Vec2{0, 680});
    addPowerAndStamina(feet + Vec2{0, 60});
    if (currentCreature().m_bFly)
        hover(m_pCharSprite, feet, feet + Vec2{0, -50});
}

void MenuLayer::addBattleButtons()
{
    constexpr SpriteLook BUTTON{.z = Z_BATTLE_BUTTON, .frame = {517, 361}};
    constexpr TextLook CAPTION{.size = 70, .outline = 5, .z = Z_BATTLE_TEXT};
    constexpr TextLook MODE{.size = 60, .outline = 3, .z = Z_BATTLE_TEXT};
    const Vec2 normal{winWidth() / 2 - 260, 510};
    const Vec2 hard{winWidth() / 2 + 260, 510};

    m_pNormalBtn = addSprite("menu/btn_battle_normal.png", normal, BUTTON);
    m_pNormalLabel = addText("", normal, CAPTION);
    m_pNormalModeLabel = addText(TEXT_MODE, normal + Vec2{0, -50}, MODE);
    m_pHardBtn = addSprite("menu/btn_battle_hard.png", hard, BUTTON);
    m_pHardLabel = addText("", hard, CAPTION);
    m_pHardModeLabel = addText(TEXT_MODE, hard + Vec2{0, -50}, MODE);
    m_pBattleTimeLabel =
        addNumber("", {winWidth() / 2, normal.y + 200}, {.size = 60, .outline = 4, .z = Z_BATTLE_TEXT});
    // Fills the captions left empty above, and touches both buttons, their labels and the time, so
    // it has to come after all of them.
    setBattleBtn();
}

void MenuLayer::addMenuButtons()
{
    // The row starts two steps left of the middle, which centres five buttons. For five, a width
    // of 1080 gives a step of 210; below 940 the step stays at 182, the width of a button, so that
    // neighbours don't overlap.
    const float step = std::max((winWidth() - 30) / MENU_BTN_COUNT, 182.0f);
    const Grid row{.first = {winWidth() / 2 - 2 * step, 200}, .step = {step, 0}, .columns = MENU_BTN_COUNT};
    for (int i = 0; i < MENU_BTN_COUNT; ++i) {
        m_pMenuBtn[i] = addSprite(formatted("menu/btn_%d.png", i), row[i], {.z = Z_BUTTON, .frame = {182, 182}});
        // The index is the layer code at once for picture, text slot and touch, so the three must
        // keep the same order.
        m_pMenuLabel[i] = addText(TEXT_MENU_BOSS + i, {row[i].x, 80}, menuCaption());
    }
    // Needs every button and caption of the row, since it ends by fitting the captions to the room
    // between them.
    setUpMenuMax();

    // touchDown opens layer MENU_BTN_COUNT + i for the button at i, while addBadges finds one by
    // its distance from LAYER_OPT. The two agree only as long as LAYER_OPT equals MENU_BTN_COUNT.
    const Grid column{.first = {117, winHeight() - 310}, .step = {0, -140}};
    for (int i = 0; i < SUB_BTN_COUNT; ++i)
        m_pSubBtn[i] = addSprite(formatted("menu/sub_btn_%d.png", i), column[i], {.z = Z_BUTTON, .frame = {125, 125}});
    m_pSubBtnBg = addSprite("menu/sub_btn_bg.png", column[0] + Vec2{0, 110}, {.z = Z_STRIP, .anchor = {0.5f, 1}});
}

void MenuLayer::addBadges()
{
    // Box and label are taken by reference so that the fields themselves are set; the set method
    // that follows each call reads them to show or hide the badge.
    const auto addBadge = [this](Sprite*& box, TextLabel*& label, Vec2 position) {
        box = addSprite("menu/new_box.png", position, {.z = Z_BADGE});
        label = addText(TEXT_NEW, position, BADGE_TEXT);
    };
    addBadge(m_pBossNew, m_pBossNewLabel, m_pMenuBtn[LAYER_BOSS]->position() + Vec2{0, 90});
    setBossNew();
    addBadge(m_pPartsNew, m_pPartsNewLabel, m_pMenuBtn[LAYER_PARTS]->position() + Vec2{0, 90});
    setPartsNew(false);
    addBadge(m_pDicNew, m_pDicNewLabel, m_pSubBtn[LAYER_DIC - LAYER_OPT]->position() + Vec2{70, -50});
    setDicNew(false);
}

Sprite* MenuLayer::addCreature(Vec2 position, Vec2 anchor)
{
    // Green marks a creature that is poisoned when the sprite is made. setStopTime turns it white
    // again without making a new one.
    return addSprite(creaturePicture(g_GData->m_nEvolution), position,
                     {.z = Z_CREATURE, .anchor = anchor, .color = g_GData->m_fStopTime > 0 ? GREEN : WHITE});
}

void MenuLayer::addRecords(Vec2 plate)
{
    m_pPowerInfoBg = addSprite("menu/bg_title_power_info.png", plate, {.z = Z_PLATE});
    m_pBestRecordTextLabel = addText(TEXT_BEST_RECORD, plate + Vec2{0, 65}, RECORD_TITLE);
    m_pBestRecordLabel = addNumber("", plate, {.size = 100, .outline = 6, .z = Z_RECORDS, .color = YELLOW});
    setPowerLabel();

    constexpr TextLook VALUE{.size = 60, .outline = 6, .z = Z_RECORDS, .color = YELLOW};
    m_pAccuracyTextLabel = addText(TEXT_ACCURACY, plate + Vec2{360, -150}, RECORD_TITLE);
    m_pAccuracyLabel = addNumber("", m_pAccuracyTextLabel->position() + Vec2{0, -70}, VALUE);
    setAccuracyLabel();
    m_pAtkCountTextLabel = addText(TEXT_ATK_COUNT, plate + Vec2{360, -330}, RECORD_TITLE);
    m_pAtkCountLabel = addNumber("", m_pAtkCountTextLabel->position() + Vec2{0, -70}, VALUE);
    setBestAtkCountLabel();
    // Runs after both values are written, because the widest of the four texts decides where the
    // column stands.
    placeRecordColumn();

    // The x of 0 is only provisional; setComboLabel centres the three parts as one row.
    const Vec2 comboRow{0, plate.y - 70};
    // The insignia follows the real best combo from the start, while the number beside it may
    // still be rolling up.
    const int rating = g_GData->getComboRatingsData(COMBO_RATING_CLASS, g_GData->m_nBestCombo);
    m_pInsignia = addSprite("menu/insignia.png", comboRow,
                            {.z = Z_RECORDS, .anchor = LEFT, .frame = {64, 64}, .column = rating, .scale = 0.8f});
    m_pComboLabel =
        addNumber("0", comboRow, {.size = 50, .outline = 5, .z = Z_RECORDS, .anchor = LEFT, .color = ORANGE});
    m_pComboTextLabel = addText(TEXT_COMBO, comboRow, COMBO_TITLE);
    setComboLabel();
}

void MenuLayer::addPowerAndStamina(Vec2 power)
{
    m_pPowerLabel = addNumber("", power, {.size = 120, .outline = 8, .z = Z_POWER, .color = ORANGE});
    m_pPowerTextLabel = addText(TEXT_POWER, power + Vec2{0, 90}, POWER_TITLE);
    setPlusNumLabel();

    m_pStaminaTextLabel = addText(TEXT_STAMINA, power + Vec2{0, -100}, STAMINA_TITLE);
    const Vec2 bar = m_pStaminaTextLabel->position() + Vec2{0, -80};
    // The bar is anchored at its left end, so that this end stays in place when the share changes.
    const Vec2 barStart = bar - Vec2{STAMINA_BAR.width / 2, 0};
    m_pStaminaBarBg = addSprite("menu/energy_bar_bg.png", barStart, {.z = Z_STAMINA, .anchor = LEFT});
    m_pStaminaBar = addSprite("menu/energy_bar.png", barStart, {.z = Z_STAMINA_BAR, .anchor = LEFT});
    m_pStaminaLabel = addNumber("", bar, {.size = 40, .outline = 2, .z = Z_STAMINA_TEXT});
    setEnergyGage();
}

// Moves the four texts to one shared x, so that they stay in line. On a screen 900 wide with a
// widest text of 300, the wanted 810 becomes 740 for all of them.
void MenuLayer::placeRecordColumn()
{
    TextLabel* const column[] = {m_pAccuracyTextLabel, m_pAccuracyLabel, m_pAtkCountTextLabel, m_pAtkCountLabel};
    float widest = 0;
    for (const TextLabel* label : column)
        widest = std::max(widest, label->width());
    for (TextLabel* label : column)
        label->setX(onScreen(winWidth() / 2 + 360, widest));
}

void MenuLayer::placeMenuCaptions()
{
    // Where the buttons stand closer than usual, a long caption would run into its neighbour's.
    const float room = m_pMenuBtn[1]->x() - m_pMenuBtn[0]->x() - CAPTION_GAP;
    for (int i = 0; i < MENU_BTN_COUNT; ++i) {
        TextLabel* caption = m_pMenuLabel[i];
        // With buttons 210 apart the room is 202, so a caption 250 wide shrinks to about 0.81 and
        // a short one keeps its full size. The scale must be set before the x, which counts with
        // the scaled width.
        caption->setScale(std::min(1.0f, room / caption->width()));
        caption->setX(onScreen(m_pMenuBtn[i]->x(), caption->width() * caption->scaleX()));
    }
}

// The labels are written again only while their number still moves.
void MenuLayer::mainRoop(float /*dt*/)
{
    roopPopup();
    roopCharAni();
    if (rollUp(g_GData->m_nBestPowerView, g_GData->m_nBestPower))
        setPowerLabel();
    if (rollUp(g_GData->m_nBestComboView, g_GData->m_nBestCombo))
        setComboLabel();
    roopStamina();
}

void MenuLayer::roopPopup()
{
    lobby()->takeVideoAnswer(POPUP_POISON_VIDEO, VIDEO_POISON_SKIP);
    lobby()->takeVideoAnswer(POPUP_REST_VIDEO, VIDEO_REST_SKIP);
    lobby()->takeAnswer(POPUP_COMBO_RATINGS);
}

void MenuLayer::roopCharAni()
{
    // A flying creature already moves by the hover started when its sprite was placed, so only the
    // others breathe.
    if (!currentCreature().m_bFly)
        breathe(m_pCharSprite, m_nCharAni, {.step = 0.001f, .tallest = 1.01f, .flattest = 0.98f});
}

void MenuLayer::roopStamina()
{
    const int gap = g_GData->m_nStamina - g_GData->m_nStaminaView;
    if (gap == 0)
        return;
    // A thirtieth of the maximum per call: with a maximum of 300, a gap of -25 closes by 10, 10
    // and 5. The clamp keeps the last step from overshooting, and the least step of 1 keeps a
    // small maximum moving.
    const int step = std::max(1, toInt(MenuScene::getTotalValue(PARTS_ARMOR) / 30));
    g_GData->m_nStaminaView += std::clamp(gap, -step, step);
    setEnergyGage();
}

void MenuLayer::setPowerLabel()
{
    m_pBestRecordLabel->setText(grouped(g_GData->m_nBestPowerView));
}

void MenuLayer::setAccuracyLabel()
{
    const auto hits = static_cast<float>(g_GData->m_nTotalHit);
    const auto touches = static_cast<float>(g_GData->m_nTotalTouch);
    // 3 hits in 8 touches show as 37.50%. Before the first touch the division is skipped and the
    // text is 0.00%.
    m_pAccuracyLabel->setText(formatted("%.2f%%", touches == 0 ? 0 : hits / touches * 100));
}

void MenuLayer::setBestAtkCountLabel()
{
    m_pAtkCountLabel->setText(grouped(g_GData->m_nBestAtkCount));
}

void MenuLayer::setComboLabel()
{
    m_pComboLabel->setText(grouped(g_GData->m_nBestComboView));
    // The row is centred anew each time, since a longer number changes its width.
    centreRow(winWidth() / 2, 10, {m_pInsignia, m_pComboLabel, m_pComboTextLabel});
}

void MenuLayer::setPlusNumLabel()
{
    const int power = toInt(MenuScene::getTotalValue(UPGRADE_CREATURE));
    m_pPowerLabel->setText(formatted("%d", power));
    // Stops at the first goal not reached, so POWER_GOALS must rise and the achievement codes must
    // follow one another in the same order. A power of 130 unlocks the first five, up to 125, and
    // each call sends the reached ones again.
    for (int i = 0; i < std::ssize(POWER_GOALS) && power >= POWER_GOALS[i]; ++i)
        GameSharing::UnlockAchivement(ACH_POWER_25 + i);
    GameSharing::SubmitScore(power, LEADERBOARD_POWER);
}

void MenuLayer::setEnergyGage()
{
    const float share = static_cast<float>(g_GData->m_nStaminaView) / MenuScene::getTotalValue(PARTS_ARMOR);
    // A re-rolled sub-option can lower the maximum below the stamina that is left.
    showShare(m_pStaminaBar, STAMINA_BAR, std::min(share, 1.0f));
    // The text uses the share without the cap: 120 stamina left of a maximum of 100 fills the bar
    // and reads 120%.
    m_pStaminaLabel->setText(formatted("%d%%", toInt(share * 100)));
}

void MenuLayer::setBossNew()
{
    showBadge(m_pBossNew, m_pBossNewLabel, g_GData->m_bBossNew);
}

void MenuLayer::setPartsNew(bool drop)
{
    const bool shown = g_GData->m_nTutoStep == TUTO_WAIT_GEAR && isGearUnlocked();
    showBadge(m_pPartsNew, m_pPartsNewLabel, shown);
    if (shown && drop)
        MenuScene::drop(lobby()->m_pPartsLayer);
}

void MenuLayer::setDicNew(bool drop)
{
    // Looks at the creatures from 0 up to and including the current one, hence the + 1. At
    // evolution 2 that is entries 0, 1 and 2; an unset reward of a later creature doesn't count.
    const bool shown = std::count(g_GData->m_bDicReward, g_GData->m_bDicReward + g_GData->m_nEvolution + 1, false) > 0;
    showBadge(m_pDicNew, m_pDicNewLabel, shown);
    if (shown && drop)
        MenuScene::drop(lobby()->m_pDicLayer);
}

void MenuLayer::setUpMenuMax()
{
    if (isFullyGrown())
        m_pMenuLabel[LAYER_UPGRADE]->setText(textOf(TEXT_MAX));
    // Comes after the text is set, because the scale and the place depend on its width.
    placeMenuCaptions();
}

// Takes the picture from m_nEvolution, which must already be that of the new creature. Unlike in
// initImg the sprite is placed by its centre, in the middle of the screen.
void MenuLayer::setCharSprite()
{
    const Vec2 middle{winWidth() / 2, winHeight() / 2 + 100};
    discard(m_pCharSprite);
    m_pCharSprite = addCreature(middle, CENTRE);
    if (currentCreature().m_bFly)
        hover(m_pCharSprite, middle + Vec2{0, 50}, middle);
}

// g_TD must already hold the new language. A replaced label starts out plain, so each group is
// followed by the method that restores its state or place.
void MenuLayer::changeLanguage()
{
    constexpr TextLook CAPTION{.size = 50, .outline = 7, .z = Z_BATTLE_TEXT};
    constexpr TextLook MODE{.size = 45, .outline = 2, .z = Z_BATTLE_TEXT};
    replaceText(m_pNormalLabel, TEXT_NORMAL, CAPTION);
    replaceText(m_pHardLabel, TEXT_HARD, CAPTION);
    replaceText(m_pNormalModeLabel, TEXT_MODE, MODE);
    replaceText(m_pHardModeLabel, TEXT_MODE, MODE);
    // The captions were just replaced with those of the ready state; this puts back the poisoned
    // or resting ones, with their colours and places.
    setBattleBtn();
    replaceText(m_pComboTextLabel, TEXT_COMBO, COMBO_TITLE);
    setComboLabel();
    replaceText(m_pPowerTextLabel, TEXT_POWER, POWER_TITLE);
    replaceText(m_pAccuracyTextLabel, TEXT_ACCURACY, RECORD_TITLE);
    replaceText(m_pAtkCountTextLabel, TEXT_ATK_COUNT, RECORD_TITLE);
    placeRecordColumn();
    for (int i = 0; i < MENU_BTN_COUNT; ++i)
        replaceText(m_pMenuLabel[i], TEXT_MENU_BOSS + i, menuCaption());
    // The loop has put the ordinary caption back on the upgrade button, so a fully grown creature
    // needs its maximum shown again, and all captions need fitting.
    setUpMenuMax();
    replaceText(m_pBestRecordTextLabel, TEXT_BEST_RECORD, {.size = 60, .outline = 3, .z = Z_RECORDS});
    replaceText(m_pStaminaTextLabel, TEXT_STAMINA, STAMINA_TITLE);
    replaceText(m_pBossNewLabel, TEXT_NEW, BADGE_TEXT);
    setBossNew();
    replaceText(m_pPartsNewLabel, TEXT_NEW, BADGE_TEXT);
    setPartsNew(true);
    replaceText(m_pDicNewLabel, TEXT_NEW, BADGE_TEXT);
    setDicNew(false);
}

void MenuLayer::changeEff(bool on)
{
    // An effect that is already there is kept, so switching on twice doesn't double the particles.
    const auto follow = [&](ParticleEffect*& effect, const char* path) {
        if (!on)
            discard(effect);
        else if (!effect)
            effect = addParticles(path, {m_pCharSprite->x(), winHeight() / 2 - 160}, Z_PARTICLES);
    };
    follow(m_pCharParticle1, "particle/player_1.plist");
    follow(m_pCharParticle2, "particle/player_2.plist");
}

void MenuLayer::setBattleBtn()
{
    // Poison goes before rest: with both times running the buttons show poison, and rest appears
    // once the poison is gone.
    m_nBattleBtnState = g_GData->m_fStopTime > 0     ? BATTLE_BTN_POISONED
                        : g_GData->m_fEnergyTime > 0 ? BATTLE_BTN_RESTING
                                                     : BATTLE_BTN_READY;
    const auto& look = BATTLE_BUTTON_LOOKS[m_nBattleBtnState];
    const auto show = [&look](Sprite* button, TextLabel* caption, int slot, TextLabel* mode) {
        button->setColor(look.tint);
        caption->setText(textOf(slot));
        caption->setColor(look.captionColor);
        // The text has to be set before this, since its width decides how far it must move in from
        // the edge.
        caption->setPosition({onScreen(button->x(), caption->width()), button->y() + look.captionRise});
        mode->setX(onScreen(button->x(), mode->width()));
    };
    show(m_pNormalBtn, m_pNormalLabel, look.normalCaption, m_pNormalModeLabel);
    show(m_pHardBtn, m_pHardLabel, look.hardCaption, m_pHardModeLabel);

    const bool ready = m_nBattleBtnState == BATTLE_BTN_READY;
    showNodes({m_pNormalModeLabel, m_pHardModeLabel}, ready);
    m_pBattleTimeLabel->setVisible(!ready);
    setBattleBtnTime();
}

void MenuLayer::setBattleBtnTime()
{
    const float left = g_GData->m_fStopTime > 0 ? g_GData->m_fStopTime : g_GData->m_fEnergyTime;
    // 754 seconds give the digits 1, 2, 3 and 4, shown as 12:34. At 0 the old text stays, which
    // setBattleBtn hides in the ready state.
    if (const int t = toInt(left); left > 0)
        m_pBattleTimeLabel->setText(formatted("%d%d:%d%d", t / 600, t / 60 % 10, t % 60 / 10, t % 10));
}

// Ends the rest. The time must be 0 before setBattleBtn runs, because the state of the buttons is
// worked out from it.
void MenuLayer::setEnergyTime()
{
    g_GData->m_fEnergyTime = 0;
    g_GData->saveData(SAVE_ENERGY_TIME);
    MenuScene::refillStamina();
    setBattleBtn();
}

void MenuLayer::setStopTime()
{
    g_GData->m_fStopTime = 0;
    g_GData->saveData(SAVE_STOP_TIME);
    setBattleBtn();
    m_pCharSprite->setColor(WHITE);
}

bool MenuLayer::takesTouches() const
{
    // Once startBattle has noted the next scene this turns false, so no further touch is taken
    // while the change is pending.
    return m_bOpen && !g_GData->m_bPopupOpen && lobby()->m_nLayerType == LAYER_NONE &&
           lobby()->m_nNextScene == SCENE_NONE;
}

void MenuLayer::touchDown(const Touch& touch)
{
    // While the hand is shown in these steps only the button it points at reacts.
    if (m_pTutoHand && g_GData->m_nTutoStep < TUTO_LEVELUP_DONE)
        return touchDownInTutorial(touch);

    if (!press(touch, m_pNormalBtn, SOUND_MAIN_BUTTON, [this] { onBattleButton(BATTLE_NORMAL); }))
        press(touch, m_pHardBtn, SOUND_MAIN_BUTTON, [this] { onBattleButton(BATTLE_HARD); });
    // The codes run through the main buttons first and then the side buttons, so LAYER_NONE must
    // not exceed the two counts together, or the index would leave m_pSubBtn.
    for (int code = 0; code < LAYER_NONE; ++code) {
        Sprite* button = code < MENU_BTN_COUNT ? m_pMenuBtn[code] : m_pSubBtn[code - MENU_BTN_COUNT];
        if (code != LAYER_UPGRADE || !isFullyGrown())
            press(touch, button, SOUND_BUTTON, [this, code] { lobby()->openLayer(code); });
    }
    press(touch, m_pComboLabel, {.action = [this] { lobby()->openPopup()->setPopup_Ratings(); }});
}

void MenuLayer::touchDownInTutorial(const Touch& touch)
{
    if (g_GData->m_nTutoStep == TUTO_START) {
        press(touch, m_pNormalBtn, SOUND_MAIN_BUTTON, [this] {
            discard(m_pTutoHand);
            // The step is saved before the battle starts, so the next lobby built at this step has
            // the hand on the upgrade button.
            g_GData->m_nTutoStep = TUTO_LEVELUP;
            g_GData->saveData(SAVE_TUTO_STEP);
            startBattle(BATTLE_NORMAL);
        });
    } else {
        // The step is not advanced here, so a lobby built again before TUTO_LEVELUP_DONE shows the
        // hand once more.
        press(touch, m_pMenuBtn[LAYER_UPGRADE], SOUND_BUTTON, [this] {
            discard(m_pTutoHand);
            lobby()->openLayer(LAYER_UPGRADE);
        });
    }
}

// The mode counts only in the ready state; otherwise both buttons lead to the same offer of a
// video.
void MenuLayer::onBattleButton(int mode)
{
    if (m_nBattleBtnState == BATTLE_BTN_POISONED)
        lobby()->openVideoOffer(POPUP_POISON_VIDEO, WIN_SIZE_MEDIUM, TEXT_POISON_OFFER);
    else if (m_nBattleBtnState == BATTLE_BTN_RESTING)
        lobby()->openVideoOffer(POPUP_REST_VIDEO, WIN_SIZE_MEDIUM, TEXT_REST_OFFER);
    else
        startBattle(mode);
}

// Only notes the wish to change; the battle mode is stored in g_GData, where it outlasts this
// layer.
void MenuLayer::startBattle(int mode)
{
    lobby()->m_nNextScene = SCENE_BATTLE;
    g_GData->m_nBattleMode = mode;
}
