/*
 * Shows the relics by kind and sells them for gems. Two fields steer everything: m_nMedalPage
 * picks the grid, and m_nSelectMedal decides whether the summed bonus or the item view stands
 * below it. A press on a box leads to selectMedal(), and the buy button to buyMedal(), which pays,
 * records the relic and redraws its box and the button. Nodes are built once for all kinds, and
 * changing the tab only switches their visibility.
 */
#include "Classes/side/MedalLayer.h"

#include "Classes/lobby/MenuScene.h"

namespace {

enum Z { Z_LINE = 1, Z_BACK, Z_BOX, Z_PICTURE, Z_TEXT, Z_BUTTON, Z_CAPTION };

// From the window's centre.
constexpr Grid TABS{.first = {-240, 460}, .step = {480, 0}, .columns = MEDAL_KIND_COUNT};
// The captions sit 20 nearer the middle than their tabs, at -220 and 220 against -240 and 240.
constexpr Grid TAB_CAPTIONS{.first = {-220, 460}, .step = {440, 0}, .columns = MEDAL_KIND_COUNT};
// Relic 7 stands in the third column of the second row, at 0, 135 from the centre.
constexpr Grid ITEMS{.first = {-330, 300}, .step = {165, -165}, .columns = 5};

constexpr float ITEM_SCALE = 0.8f;
constexpr Color OTHER_TAB_GREY{200, 200, 200};

std::string medalPicture(int kind, int index)
{
    return formatted("item/item_%d_%d.png", kind, index);
}

std::string bonusText(float percent)
{
    return formatted("+%.1f%%", percent);
}

} // namespace

void MedalLayer::initImg()
{
    const Vec2 win = addWindow();
    m_pWinLine = addLine(-500, Z_LINE);
    addTitle(TEXT_MENU_MEDAL, Z_TEXT);
    addBackButton(Z_BACK);
    for (int kind = 0; kind < MEDAL_KIND_COUNT; ++kind) {
        // The pictures are numbered from 1, so kind 0 uses item_tap_1.png.
        m_pTabBtn[kind] = addSprite(formatted("menu/item_tap_%d.png", kind + 1), win + TABS[kind],
                                    {.z = Z_BUTTON, .frame = {480, 115}});
        // The text ids of the tabs must follow one another in the order of the kinds.
        m_pTabLabel[kind] =
            addText(TEXT_NECKLACE + kind, win + TAB_CAPTIONS[kind], {.size = 50, .outline = 3, .z = Z_CAPTION});
    }

    const Vec2 sum{0, win.y - 600};
    // Both labels start at the same point because setSumValue() lines them up once their texts are
    // known.
    m_pSumNameLabel = addText("", sum, {.size = 80, .outline = 5, .z = Z_TEXT, .anchor = LEFT});
    m_pSumValueLabel = addText("", sum, {.size = 80, .outline = 5, .z = Z_TEXT, .anchor = LEFT, .color = YELLOW});
    addGrid(win);
    addItemView(win + Vec2{-330, -605});
    // Must come last, as it touches nearly every node made above. The page is still NONE here, so
    // the call does not return early.
    setMedalPage(MEDAL_NECKLACE);
}

void MedalLayer::addGrid(Vec2 win)
{
    for (int kind = 0; kind < MEDAL_KIND_COUNT; ++kind) {
        m_pItemBatch[kind] = addBatch("menu/item_box.png", Z_BOX);
        for (int i = 0; i < MEDAL_COUNT; ++i) {
            // The tag is how setItem() and touchDown() find the box of a relic again.
            addCell(m_pItemBatch[kind], win + ITEMS[i], {.frame = {154, 154}, .scale = ITEM_SCALE})->setTag(i);
            m_pItemSprite[kind][i] =
                addSprite(medalPicture(kind, i), win + ITEMS[i], {.z = Z_PICTURE, .scale = ITEM_SCALE});
            setItem(kind, i);
        }
    }
}

void MedalLayer::addItemView(Vec2 box)
{
    m_pViewBox = addSprite("menu/item_view_box.png", box, {.z = Z_BOX, .frame = {200, 200}, .column = 1});
    m_pViewNameLabel = addText("", box + Vec2{140, 30}, {.size = 50, .outline = 4, .z = Z_TEXT, .anchor = BOTTOM_LEFT});
    // The position is a placeholder: it depends on the width of the name, so selectMedal() sets
    // it.
    m_pViewValueLabel =
        addNumber("", {0, 0}, {.size = 70, .outline = 4, .z = Z_TEXT, .anchor = BOTTOM_LEFT, .color = YELLOW});

    constexpr TextLook PRICE{.size = 40, .outline = 2, .z = Z_TEXT, .anchor = LEFT, .color = DARK_YELLOW};
    const Vec2 nut = box + Vec2{220, -40};
    m_pViewNutIcon = addSprite("menu/nut.png", nut, {.z = Z_PICTURE, .anchor = RIGHT, .scale = 0.4f});
    m_pViewPriceLabel = addNumber("", nut + Vec2{10, 0}, PRICE);
    // May overlap the nut icon's place, since selectMedal() shows either the icon and price or
    // this label.
    m_pViewEventLabel = addNumber("", nut + Vec2{-70, 0}, PRICE);

    m_pBuyBtn = addSprite("menu/btn_item_buy.png", box + Vec2{620, -40}, {.z = Z_BUTTON, .frame = {286, 124}});
    m_pBuyLabel = addText("", m_pBuyBtn->position(), {.size = 50, .outline = 3, .z = Z_CAPTION});
}

void MedalLayer::setItem(int kind, int index)
{
    const bool owned = g_GData->m_bMedal[kind][index];
    showFrame(m_pItemBatch[kind]->childWithTag<Sprite>(index), owned ? 1 : 0);
    m_pItemSprite[kind][index]->setColor(owned ? WHITE : DISABLED_GREY);
}

void MedalLayer::setBuyBtn()
{
    const bool owned = g_GData->m_bMedal[m_nMedalPage][m_nSelectMedal];
    // A price of 0 or more is in gems, while a negative one marks a relic that cannot be bought.
    const bool sold = g_GameDB->m_MedalData[m_nMedalPage][m_nSelectMedal].m_nPrice >= 0;
    m_pBuyBtn->setColor(owned ? DISABLED_GREY : WHITE);
    m_pBuyLabel->setText(textOf(owned ? TEXT_MEDAL_IN_USE : TEXT_PURCHASE));
    // A relic that is not for sale has no button until it is owned; then it gets the grey one like
    // the others.
    showNodes({m_pBuyBtn, m_pBuyLabel}, owned || sold);
}

void MedalLayer::setMedalPage(int page)
{
    // Pressing the open tab again keeps the selected relic.
    if (page == m_nMedalPage)
        return;
    noSelectMadal();
    m_nMedalPage = page;
    for (int kind = 0; kind < MEDAL_KIND_COUNT; ++kind) {
        const bool shown = kind == page;
        m_pItemBatch[kind]->setVisible(shown);
        for (Sprite* picture : m_pItemSprite[kind])
            picture->setVisible(shown);
        showFrame(m_pTabBtn[kind], shown ? 1 : 0);
        m_pTabLabel[kind]->setColor(shown ? YELLOW : OTHER_TAB_GREY);
    }
    setSumValue(page);
}

void MedalLayer::setSumValue(int page)
{
    // The row of flags for this kind, from which the bonus of the owned relics is summed.
    const bool* owned = g_GData->m_bMedal[page];
    m_pSumNameLabel->setText(textOf(TEXT_MEDAL_GEM + page));
    m_pSumValueLabel->setText(
        bonusText(page == MEDAL_NECKLACE ? g_GameDB->getBonusReward(owned) : g_GameDB->getBonusPower(owned)));
    // Has to follow both setText() calls, because the row is centred by the widths of its labels.
    centreRow(m_pWin->x(), 5, {m_pSumNameLabel, m_pSumValueLabel});
    showNodes({m_pSumNameLabel, m_pSumValueLabel}, true);
}

void MedalLayer::selectMedal(int index)
{
    m_nSelectMedal = index;
    showNodes({m_pSumNameLabel, m_pSumValueLabel}, false);
    showNodes({m_pViewBox, m_pViewNameLabel, m_pViewValueLabel}, true);
    // The picture is made anew for each selection, so the previous one must go first or they would
    // pile up.
    discard(m_pViewItem);
    m_pViewItem = addSprite(medalPicture(m_nMedalPage, index), m_pViewBox->position(), {.z = Z_PICTURE, .scale = 1.2f});

    const MedalData& medal = g_GameDB->m_MedalData[m_nMedalPage][index];
    m_pViewNameLabel->setText(textOf(TEXT_MEDAL_GEM + m_nMedalPage));
    // Placed only after the name is set, because its place is measured from the end of the name.
    m_pViewValueLabel->setPosition(after(m_pViewNameLabel, 10) + Vec2{0, -15});
    m_pViewValueLabel->setText(bonusText(medal.m_fBonus));

    // For a relic that is not for sale the price holds a negated text id: -120 would show text
    // 120.
    const bool sold = medal.m_nPrice >= 0;
    showNodes({m_pViewNutIcon, m_pViewPriceLabel}, sold);
    m_pViewEventLabel->setVisible(!sold);
    if (sold)
        m_pViewPriceLabel->setText(grouped(medal.m_nPrice));
    else
        m_pViewEventLabel->setText(textOf(-medal.m_nPrice));
    setBuyBtn();
}

void MedalLayer::noSelectMadal()
{
    discard(m_pViewItem);
    showNodes({m_pViewBox, m_pViewNameLabel, m_pViewValueLabel, m_pViewNutIcon, m_pViewPriceLabel, m_pBuyBtn,
               m_pBuyLabel, m_pViewEventLabel},
              false);
    m_nSelectMedal = NONE;
}

bool MedalLayer::buyMedal()
{
    // Needs a selected relic with a price of 0 or more; touchDown() sees to both. Nothing is
    // recorded unless the payment succeeds.
    if (!pay(g_GameDB->m_MedalData[m_nMedalPage][m_nSelectMedal].m_nPrice))
        return false;
    g_GData->buyMedal(m_nMedalPage, m_nSelectMedal);
    // Both setters read the ownership flag, so they come after the purchase is recorded.
    setItem(m_nMedalPage, m_nSelectMedal);
    setBuyBtn();
    lobby()->setIcon2Label();
    g_Sound->playEff(SOUND_RELIC);
    return true;
}

void MedalLayer::openLayer()
{
    SideScreen::openLayer();
    // Does nothing if the necklace tab was open at the last closing, which is why closeActionEnd()
    // already clears the selection and restores the sum.
    setMedalPage(MEDAL_NECKLACE);
}

void MedalLayer::closeActionEnd()
{
    SideScreen::closeActionEnd();
    // A finger that is still down at the next opening must not buy a relic that is no longer selected.
    dropTouch();
    noSelectMadal();
    // noSelectMadal() only hides the item view, so the sum has to be brought back separately.
    setSumValue(m_nMedalPage);
}

void MedalLayer::roopPopup()
{
    lobby()->takeAnswer(POPUP_MEDAL_NO_GEMS);
}

bool MedalLayer::isTouchInside(const Node* node, const Touch& touch) const
{
    // The boxes are drawn at 0.8 of their size, so the node's scale is part of the hit test.
    return isInside(node, touch.location, node->scale());
}

void MedalLayer::touchDown(const Touch& touch)
{
    // Only this screen takes its dialog's answer, and with it the dimmer, so it must stay until then.
    if (!g_GData->m_bPopupOpen)
        pressBackButton(touch, pressedScale({m_pBackBtn}, 1.2f));
    for (int i = 0; i < MEDAL_COUNT; ++i) {
        Node* box = m_pItemBatch[m_nMedalPage]->childWithTag(i);
        // Box and picture grow together from their resting scale of 0.8 to 1 while pressed.
        if (press(touch, box,
                  {.look = pressedScale({box, m_pItemSprite[m_nMedalPage][i]}, 1, ITEM_SCALE),
                   .sound = SOUND_MAIN_BUTTON,
                   .action = [this, i] { selectMedal(i); }}))
            break;
    }
    for (int page = 0; page < MEDAL_KIND_COUNT; ++page) {
        if (press(touch, m_pTabBtn[page], {.action = [this, page] { onTab(page); }}))
            break;
    }
    // The test for NONE comes first, as -1 must not index the flags. The visibility test keeps
    // relics with a negative price away from pay().
    if (m_nSelectMedal != NONE && m_pBuyBtn->isVisible() && !g_GData->m_bMedal[m_nMedalPage][m_nSelectMedal])
        press(touch, m_pBuyBtn, SOUND_MAIN_BUTTON, [this] { onBuyButton(); });
}

void MedalLayer::onTab(int page)
{
    setMedalPage(page);
    g_Sound->playEff(SOUND_TOGGLE);
}

void MedalLayer::onBuyButton()
{
    if (!buyMedal())
        lobby()->openMessage(POPUP_MEDAL_NO_GEMS, textOf(TEXT_NO_GEMS));
}
