/*
 * Shows one gear kind's details over the gear screen and carries a sub-option through its re-roll.
 * A refresh button opens an offer and notes the slot; when the video is accepted, roopPopup moves
 * that slot to m_askedSlot. grantChange then moves it on to m_grantedSlot and starts the countdown
 * in g_GData, which mainRoop runs down until changeSubOpt draws the new option. The rows are then
 * redrawn from the saved state, and the gear screen's totals follow.
 */
#include "Classes/progression/PartsInfoLayer.h"

#include "Classes/lobby/MenuScene.h"
#include "Classes/progression/Gear.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/shell/PopupLayer.h"

#include <utility>

namespace {

enum Z { Z_WINDOW, Z_LINE, Z_BOX, Z_GLOW, Z_PICTURE, Z_TEXT, Z_BUTTON, Z_CAPTION, Z_HAND, Z_RING };

constexpr Grid SUB_ROWS{.first = {-350, -100}, .step = {0, -95}}; // from their heading

/// Up to the window's frame, which the longest gear names would cross.
constexpr float NAME_ROOM = 595;

constexpr Color EMPTY_GREY{80, 80, 80};
constexpr int TAG_EMPTY = 0;
constexpr int TAG_FILLED = 1;

} // namespace

PartsLayer* PartsInfoLayer::gearScreen() const
{
    // The cast is unchecked: it holds because PartsLayer::onInfo adds this layer directly to
    // itself.
    return static_cast<PartsLayer*>(parent());
}

void PartsInfoLayer::initData()
{
    // Read once for the whole showing. Rank and level can stay as copies because the level-up
    // button closes this layer as it opens the upgrade panel.
    m_nPartsType = g_GData->m_nInfoParts;
    m_nCurRank = g_GData->m_nPartsRank[m_nPartsType];
    m_nCurLevel = g_GData->m_nPartsLevel[m_nPartsType];
}

void PartsInfoLayer::release()
{
    // A countdown left behind would block the next details layer.
    g_GData->m_nSubChangeWait = 0;
    Screen::release();
}

void PartsInfoLayer::initImg()
{
    const Vec2 win{winWidth() / 2, 912};
    m_pWin = addSprite("result/resultwin.png", win, {.z = Z_WINDOW});
    m_pTitleLabel =
        addText(TEXT_PARTS_SHOULDER + m_nPartsType, win + Vec2{0, 740}, {.size = 120, .outline = 8, .z = Z_TEXT});
    m_pLineBatch = addBatch("menu/info_line.png", Z_LINE);
    const auto addHeading = [&](int slot, float height) {
        const Sprite* line = addCell(m_pLineBatch, win + Vec2{0, height});
        return addText(slot, line->position() + Vec2{0, 3}, {.size = 60, .outline = 4, .z = Z_TEXT});
    };
    m_pMainTitleLabel = addHeading(TEXT_MAIN_ABILITY, 280);
    m_pSubTitleLabel = addHeading(TEXT_SUB_ABILITY, 50);
    m_pBottomLine = addSprite("menu/win_menu_line.png", win + Vec2{0, -610}, {.z = Z_LINE});
    addGear(win + Vec2{-300, 470});
    addAbilities();
    addButtons(win);
}

void PartsInfoLayer::addGear(Vec2 box)
{
    const auto yellow = [](int size) {
        return TextLook{.size = size, .outline = 4, .z = Z_TEXT, .anchor = BOTTOM_LEFT, .color = YELLOW};
    };
    const PartsData& gear = currentParts(m_nPartsType);

    m_pInfoBox = addSprite("menu/info_box.png", box, {.z = Z_BOX});
    m_pPartsSprite = addSprite(partsPicture(m_nPartsType, m_nCurRank), box, {.z = Z_PICTURE});
    m_pPartsParticle = addEffect("particle/parts_1.plist", box, Z_GLOW);
    setPartsParticle();

    m_pNameLabel = addText(nameOf(gear), box + Vec2{160, 55}, yellow(60));
    // Shrinks long names and leaves short ones alone: a width of 700 gives 595 / 700 = 0.85, while
    // 400 stays at 1.
    m_pNameLabel->setScale(std::min(1.0f, NAME_ROOM / m_pNameLabel->width()));
    m_pLevelTextLabel =
        addText(TEXT_LEVEL, box + Vec2{160, -20}, {.size = 50, .outline = 3, .z = Z_TEXT, .anchor = BOTTOM_LEFT});
    // Each part of the level row is placed from the end of the one before, so it must be created
    // in this order and fits any number of digits.
    m_pLevelLabel = addNumber(formatted("%d", m_nCurLevel), after(m_pLevelTextLabel, 15) + Vec2{0, -3}, yellow(70));
    m_pMaxLevelLabel = addNumber(formatted("/%d", gear.m_nMaxLevel), after(m_pLevelLabel, 0) + Vec2{0, 3}, yellow(50));

    m_pRankBatch = addBatch("menu/info_rank.png", Z_PICTURE);
    const Grid stars{.first = box + Vec2{160, -115}, .step = {80, 0}, .columns = PARTS_RANK_COUNT};
    // Ranks count from 0, so rank 0 shows one star and rank 2 shows three.
    addStars(m_pRankBatch, stars, m_nCurRank + 1, {.anchor = BOTTOM_LEFT, .frame = {108, 108}, .scale = 0.75f});
}

void PartsInfoLayer::addAbilities()
{
    const auto line = [](int size, Color color) {
        return TextLook{.size = size, .outline = 4, .z = Z_TEXT, .anchor = LEFT, .color = color};
    };
    const float value = gearValue(m_nPartsType);
    m_pMainNameLabel = addText(TEXT_ABILITY_PLAY_TIME + m_nPartsType, m_pMainTitleLabel->position() + Vec2{-390, -100},
                               line(50, WHITE));
    m_pMainValueLabel = addNumber(abilityText(m_nPartsType, value), after(m_pMainNameLabel, 15), line(60, YELLOW));

    m_pRefreshBatch = addBatch("menu/btn_refresh.png", Z_BUTTON);
    for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot) {
        const Vec2 row = m_pSubTitleLabel->position() + SUB_ROWS[slot];
        m_pRefreshBtn[slot] = addCell(m_pRefreshBatch, row, {.frame = {72, 72}});
        m_pSubNameLabel[slot] = addText("", row + Vec2{70, 0}, line(40, WHITE));
        // The x of 0 is provisional: setPartsSub moves the value behind the name once the name's
        // text, and so its width, is known.
        m_pSubValueLabel[slot] = addNumber("", {0, row.y}, line(50, YELLOW));
    }
    setPartsSub();
}

void PartsInfoLayer::addButtons(Vec2 win)
{
    m_pCloseBtn = addSprite("menu/btn_info_close.png", win + Vec2{-240, -690}, {.z = Z_BUTTON, .frame = {343, 158}});
    m_pCloseLabel = addText(TEXT_CLOSE, m_pCloseBtn->position(), {.size = 60, .outline = 4, .z = Z_CAPTION});

    const bool maxed = isPartsMaxed(m_nPartsType);
    // The last level of a lower rank leads to a rank-up, the last level of the top rank leads
    // nowhere, and any other level leads to the next one.
    const int caption = maxed ? TEXT_MAX : isPartsAtTopLevel(m_nPartsType) ? TEXT_UPGRADE : TEXT_LEVEL_UP;
    const Color color = maxed ? DISABLED_GREY : WHITE;
    m_pLevelUpBtn = addSprite("menu/btn_info_levelup.png", win + Vec2{180, -690},
                              {.z = Z_BUTTON, .frame = {453, 158}, .color = color});
    m_pLevelUpLabel =
        addText(caption, m_pLevelUpBtn->position(), {.size = 60, .outline = 4, .z = Z_CAPTION, .color = color});
    // The hand shuts out every other button, so it must not point at a dead one.
    if (g_GData->m_nTutoStep == TUTO_GEAR && !maxed)
        m_pTutoHand = addTutoHand(m_pLevelUpBtn->position(), Z_HAND, Z_RING);
}

void PartsInfoLayer::setPartsSub()
{
    for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot) {
        const SubOption option = subOptionAt(m_nPartsType, slot);
        const bool filled = option.value > 0;
        TextLabel* name = m_pSubNameLabel[slot];
        // touchDown reads this tag to decide whether the row's button responds, so it must be set
        // on every refresh.
        m_pRefreshBtn[slot]->setTag(filled ? TAG_FILLED : TAG_EMPTY);
        if (filled) {
            name->setText(textOf(TEXT_ABILITY_PLAY_TIME + option.type));
            name->setColor(gradeColor(option.grade));
            m_pSubValueLabel[slot]->setText(abilityText(option.type, option.value));
            m_pSubValueLabel[slot]->setPosition(after(name, 15));
        } else {
            // The filled branch never sets the button's colour back. It has no need to, as
            // touchDown offers re-rolls on filled rows alone.
            m_pRefreshBtn[slot]->setColor(EMPTY_GREY);
            name->setText(textOf(TEXT_EMPTY_SLOT));
            name->setColor(EMPTY_GREY);
            m_pSubValueLabel[slot]->setText("");
        }
    }
}

void PartsInfoLayer::setPartsParticle()
{
    showRankGlow(m_pPartsParticle, m_nCurRank, 0.5f);
}

void PartsInfoLayer::mainRoop(float /*dt*/)
{
    // Popup answers and the countdown wait until the pop-in has finished.
    if (!m_bOpen) {
        m_bOpen = popIn(this, 0.1f);
        return;
    }
    roopPopup();
    // Zero means that no countdown is running, and the first test keeps it from going negative. A
    // wait of 3 goes 2, 1, 0, so the re-roll comes on the third pass.
    if (g_GData->m_nSubChangeWait != 0 && --g_GData->m_nSubChangeWait == 0)
        changeSubOpt();
}

void PartsInfoLayer::roopPopup()
{
    // The slot is copied at this point because the next offer overwrites m_nSubSlot.
    if (lobbyOf(this)->takeVideoAnswer(POPUP_SUB_OPTION_CHANGE, VIDEO_SUB_OPTION_CHANGE))
        m_askedSlot = m_nSubSlot;
    lobbyOf(this)->takeAnswer(POPUP_PARTS_LOCKED);
}

void PartsInfoLayer::offerChange(int slot)
{
    const SubOption option = subOptionAt(m_nPartsType, slot);
    lobbyOf(this)->openPopup()->setPopup_ChangeSubOption(option.type, option.grade, option.value,
                                                         QmxNativeBridge::sn_isvideo());
    m_nSubSlot = slot;
}

void PartsInfoLayer::grantChange(int frames)
{
    if (!m_askedSlot)
        return;
    // There is one countdown, so a re-roll that is still waiting for it happens now.
    changeSubOpt();
    // Emptying m_askedSlot makes one video pay for one re-roll: a second call finds nothing and
    // returns. This must follow changeSubOpt, which clears m_grantedSlot.
    m_grantedSlot = std::exchange(m_askedSlot, std::nullopt);
    g_GData->m_nSubChangeWait = frames;
}

void PartsInfoLayer::changeSubOpt()
{
    if (!m_grantedSlot)
        return;
    // The draw is saved first, since both refreshes below read the saved state. Clearing the slot
    // makes a repeated call harmless.
    drawSubOption(m_nPartsType, *m_grantedSlot);
    m_grantedSlot.reset();
    setPartsSub();
    gearScreen()->setInfoLabel();
}

bool PartsInfoLayer::takesTouches() const
{
    // Refusing touches during the countdown keeps the player from closing the layer or moving on
    // to the upgrade panel before a granted re-roll has been drawn.
    return m_bOpen && !g_GData->m_bPopupOpen && g_GData->m_nSubChangeWait == 0;
}

void PartsInfoLayer::touchesBegan(Touches touches)
{
    Screen::touchesBegan(isInTutorial() ? touches.first(1) : touches);
}

void PartsInfoLayer::touchDown(const Touch& touch)
{
    if (!isInTutorial()) {
        for (int slot = 0; slot < PARTS_SUB_SLOT_COUNT; ++slot) {
            // The slot is captured by value, so each button's action keeps its own row.
            if (m_pRefreshBtn[slot]->tag() == TAG_FILLED)
                press(touch, m_pRefreshBtn[slot], nullptr, [this, slot] { offerChange(slot); });
        }
        press(touch, m_pCloseBtn, nullptr, [this] { gearScreen()->closeInfo(); });
    }
    // A maxed gear's button is drawn grey and gets no press handling at all.
    if (!isPartsMaxed(m_nPartsType))
        pressLevelUpButton(touch);
}

void PartsInfoLayer::pressLevelUpButton(const Touch& touch)
{
    if (isInTutorial() || isGearUnlocked()) {
        // closeInfo drops this layer, so it comes last, after m_nPartsType has been read.
        press(touch, m_pLevelUpBtn, nullptr, [this] {
            lobbyOf(this)->openPartsUpgradeLayer(m_nPartsType);
            gearScreen()->closeInfo();
        });
    } else {
        const auto explain = [this] { lobbyOf(this)->openMessage(POPUP_PARTS_LOCKED, textOf(TEXT_PARTS_LOCKED)); };
        press(touch, m_pLevelUpBtn, {.look = pressedFrame(m_pLevelUpBtn), .action = explain, .actsAnywhere = true});
    }
}
