/*
 * Lays out the creature stages as a tall grid and pays the gems of each reached stage once. The
 * look of a box follows from the evolution reached and the stage's reward flag, which setBox()
 * reads afresh. A press begins in touchDown(), is dropped by touchesMoved() once it turns into a
 * scroll, and otherwise leads to getReward(), which sets the flag, pays and redraws the box.
 */
#include "Classes/side/DicInLayer.h"

#include "Classes/lobby/MenuScene.h"
#include "Classes/side/DicLayer.h"

namespace {

enum Z { Z_BOX, Z_PICTURE, Z_NAME, Z_BUTTON, Z_CAPTION };
enum BoxFrame { BOX_LOCKED, BOX_COLLECTED, BOX_READY };

// Indexed by stage. If CREATURE_COUNT grows without a new amount here, the added stages pay 0 and
// the compiler says nothing.
constexpr int DIC_REWARD_GEMS[CREATURE_COUNT] = {
    300, 1'000, 5'000, 25'000, 150'000, 375'000, 1'000'000, 5'000'000, 12'500'000, 25'000'000, 50'000'000, 80'000'000,
};

constexpr float GRID_HEIGHT = 1580;
/// A finger that has gone this far up or down is scrolling, not pressing.
constexpr float DRAG_DISTANCE = 5;

} // namespace

const DicLayer* DicInLayer::bestiary() const
{
    // The grid is the content of a ScrollView, which is itself a child of the DicLayer, hence two
    // steps up. The cast is unchecked, so another nesting would break it.
    return static_cast<const DicLayer*>(parent()->parent());
}

void DicInLayer::init()
{
    initData();
    initImg();
}

void DicInLayer::initData()
{
    // DicLayer reads this height right after create() to work out its first scroll offset.
    setSize({winWidth(), GRID_HEIGHT});
}

void DicInLayer::initImg()
{
    m_pBoxBatch = addBatch("menu/dic_creature_box.png", Z_BOX);
    m_pQuestionBatch = addBatch("menu/question.png", Z_PICTURE);
    m_pBtnBatch = addBatch("menu/btn_dic.png", Z_BUTTON);

    // Stage 4 falls in the second column and second row: x is the middle of the window and y is
    // 1400 - 370 = 1030.
    const Grid boxes{.first = {winWidth() / 2 - 310, GRID_HEIGHT - 180}, .step = {310, -370}, .columns = 3};
    for (int stage = 0; stage < CREATURE_COUNT; ++stage) {
        const Vec2 box = boxes[stage];
        m_pBox[stage] = addCell(m_pBoxBatch, box, {.frame = {303, 332}});
        m_pCreatureSprite[stage] =
            addSprite(creaturePicture(stage), box + Vec2{0, -120}, {.z = Z_PICTURE, .anchor = BOTTOM, .scale = 0.4f});
        m_pQuestion[stage] = addCell(m_pQuestionBatch, box);
        m_pRewardBtn[stage] = addCell(m_pBtnBatch, box + Vec2{0, -98}, {.frame = {237, 68}});
        m_pRewardBtnLabel[stage] = addText(TEXT_REWARD, m_pRewardBtn[stage]->position(),
                                           {.size = 40, .outline = 3, .z = Z_CAPTION, .color = YELLOW});
        m_pNameLabel[stage] = addText(nameOf(g_GameDB->m_CreatureData[stage]), box + Vec2{0, -180},
                                      {.size = 40, .outline = 3, .z = Z_NAME});
    }
    setBox();
}

void DicInLayer::setBox()
{
    for (int stage = 0; stage < CREATURE_COUNT; ++stage)
        setBox(stage);
}

void DicInLayer::setBox(int stage)
{
    // With an evolution of 3, stages 0 to 3 count as reached and stage 4 stays locked under its
    // question mark.
    const bool reached = stage <= g_GData->m_nEvolution;
    const bool ready = reached && !g_GData->m_bDicReward[stage];
    showFrame(m_pBox[stage], ready ? BOX_READY : reached ? BOX_COLLECTED : BOX_LOCKED);
    m_pQuestion[stage]->setVisible(!reached);
    showNodes({m_pCreatureSprite[stage], m_pNameLabel[stage]}, reached);
    showNodes({m_pRewardBtn[stage], m_pRewardBtnLabel[stage]}, ready);
}

void DicInLayer::getReward(int stage)
{
    // The flag must be set before setBox() runs, which then hides the button. touchDown() skips
    // hidden buttons, so the stage cannot pay again.
    g_GData->m_bDicReward[stage] = true;
    g_GData->saveData(SAVE_DIC_REWARD);
    g_GData->getNut(DIC_REWARD_GEMS[stage]);
    setBox(stage);
    const std::string message = formatted("%s. %d %s", textOf(TEXT_REWARD), DIC_REWARD_GEMS[stage], textOf(TEXT_GEMS));
    lobbyOf(this)->openMessage(POPUP_DIC_REWARD, message.c_str());
}

bool DicInLayer::takesTouches() const
{
    return bestiary()->isCurrent();
}

bool DicInLayer::isTouchInside(const Node* node, const Touch& touch) const
{
    // What has scrolled out of the view cannot be pressed: the top row ends up behind the back button.
    const Node* view = parent();
    // The touch is brought into the view and then into the grid. With the grid's y at -300, a
    // finger 1000 above the view's bottom edge is at 1300 in the grid. The view stands at x 0, so
    // x needs no change.
    const float inView = touch.location.y - view->y();
    return inView >= 0 && inView <= view->height() && isInside(node, {touch.location.x, inView - y()});
}

void DicInLayer::touchDown(const Touch& touch)
{
    for (int stage = 0; stage < CREATURE_COUNT; ++stage) {
        Sprite* button = m_pRewardBtn[stage];
        if (button->isVisible() && press(touch, button, SOUND_MAIN_BUTTON, [this, stage] { getReward(stage); }))
            m_vTouchStart = touch.location;
    }
}

void DicInLayer::touchesMoved(Touches touches)
{
    for (const Touch& touch : touches) {
        if (isTracked(touch) && m_pTouchNode && std::abs(touch.location.y - m_vTouchStart.y) >= DRAG_DISTANCE)
            dropTouch();
    }
}
