/*
 * Offers one row, a gem multiplier for some minutes in return for a video. The button leads to
 * onButton(), which has the lobby open the offer, and roopPopup() lets the lobby take the answer.
 * setAdBonus() starts the boost from the same two fields that the row was labelled with, so offer
 * and grant agree as long as the fields stay unchanged.
 */
#include "Classes/side/ShopLayer.h"

#include "Classes/lobby/MenuScene.h"

namespace {

enum Z { Z_LINE = 1, Z_BACK, Z_TEXT, Z_ICON, Z_BUTTON, Z_CAPTION };

constexpr int ROW_VIDEO = 0;
constexpr Color IN_USE_GREY{180, 180, 180};

} // namespace

void ShopLayer::initImg()
{
    const Vec2 win = addWindow();
    m_pWinLine = addLine(420, Z_LINE);
    addTitle(TEXT_SHOP_TITLE, Z_TEXT);
    addBackButton(Z_BACK);
    m_pSubTitleLabel = addText(TEXT_SHOP_HINT, win + Vec2{0, 500}, {.size = 45, .outline = 3, .z = Z_TEXT});

    const Vec2 icon = win + Vec2{-300, 320};
    m_pNutBatch = addBatch("menu/nut.png", Z_ICON);
    addCell(m_pNutBatch, icon, {.anchor = RIGHT, .scale = 0.6f})->setTag(ROW_VIDEO);
    constexpr TextLook ROW{.size = 60, .outline = 4, .z = Z_TEXT, .anchor = LEFT};
    // Written once from the fields, here as x2; a later change of a field would not reach the
    // labels.
    m_pMultipleLabel = addNumber(formatted("x%d", toInt(m_fBonusMultiple)), icon + Vec2{10, -5}, ROW);
    m_pMultipleLabel->setColor(YELLOW);
    m_pMinuteLabel = addNumber(formatted("%d", m_nBonusMinute), icon + Vec2{180, -5}, ROW);
    m_pMinLabel = addText(TEXT_MINUTES, after(m_pMinuteLabel, 0), ROW);

    const Vec2 button = win + Vec2{280, 320};
    m_pBtnBatch = addBatch("menu/btn_shop_buy.png", Z_BUTTON);
    addCell(m_pBtnBatch, button, {.frame = {290, 128}})->setTag(ROW_VIDEO);
    m_pBtnLabel = addText("", button, {.size = 50, .outline = 4, .z = Z_CAPTION});
    setShopBtn();
}

void ShopLayer::setShopBtn()
{
    const Color color = isBoosted() ? IN_USE_GREY : WHITE;
    m_pBtnBatch->childWithTag(ROW_VIDEO)->setColor(color);
    m_pBtnLabel->setText(textOf(isBoosted() ? TEXT_SHOP_IN_USE : TEXT_ADS));
    m_pBtnLabel->setColor(color);
}

void ShopLayer::setAdBonus()
{
    // The duration is passed in seconds: 10 minutes become 600.
    g_GData->setMultiple(m_fBonusMultiple, static_cast<float>(m_nBonusMinute) * 60);
    lobby()->setIcon1Label();
    // Comes after setMultiple(), since the button's look depends on isBoosted().
    setShopBtn();
}

void ShopLayer::roopPopup()
{
    lobby()->takeVideoAnswer(POPUP_SHOP_VIDEO, VIDEO_SHOP_BONUS);
}

void ShopLayer::touchDown(const Touch& touch)
{
    pressBackButton(touch, pressedScale({m_pBackBtn}, 1.1f));
    // Checked after the back button, so that the screen can still be left during a boost while a
    // second offer cannot be opened.
    if (isBoosted())
        return;
    Node* button = m_pBtnBatch->childWithTag(ROW_VIDEO);
    press(touch, button,
          {.look = pressedScale({button, m_pBtnLabel}, 1.2f), .sound = SOUND_MAIN_BUTTON, .action = [this] {
               onButton();
           }});
}

void ShopLayer::onButton()
{
    lobby()->openVideoOffer(POPUP_SHOP_VIDEO, WIN_SIZE_SMALL, TEXT_SHOP_OFFER);
    setShopBtn();
}
