/*
 * Builds the window, puts the grid into a scroll view and takes the answer to the reward message
 * that the grid opens.
 */
#include "Classes/side/DicLayer.h"

#include "Classes/lobby/MenuScene.h"
#include "Classes/side/DicInLayer.h"

namespace {

enum Z { Z_BACK = 1, Z_TITLE, Z_GRID };

constexpr float VIEW_HEIGHT = 1280;

} // namespace

void DicLayer::initImg()
{
    const Vec2 win = addWindow();
    addTitle(TEXT_CREATURE, Z_TITLE);
    addBackButton(Z_BACK);

    m_pDicInLayer = DicInLayer::create();
    m_pScrollView = add(make<ScrollView>(Size{winWidth(), VIEW_HEIGHT}, m_pDicInLayer), Z_GRID);
    m_pScrollView->setPosition({0, win.y - 725});
    // The offset is 1280 - 1580 = -300, which brings the grid's top edge level with the view's, so
    // the first row shows.
    m_pScrollView->setOffset(VIEW_HEIGHT - m_pDicInLayer->height());
    m_pScrollView->setDelegate(this);
}

void DicLayer::roopPopup()
{
    lobby()->takeAnswer(POPUP_DIC_REWARD);
}

void DicLayer::touchDown(const Touch& touch)
{
    pressBackButton(touch, pressedScale({m_pBackBtn}, 1.2f));
}
