// The lanes of BattleIconClass: their queues, their lines and their rows.

#include "Classes/battle/BattleIconClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"

#include <cstdlib>

namespace {

constexpr int VISIBLE_ROWS = 8;
constexpr float FRONT_ROW_Y = 650;
constexpr float ROW_HEIGHT = 141.666656f; // at full scale
constexpr int POISON_PERCENT = 5;         // of the hazards

/// Where a lane starts, from its side's edge of the screen, and how far each row leans toward that edge.
struct LaneCourse {
    bool right;
    float inset;
    float lean;
};
constexpr LaneCourse NORMAL_LANES[] = {{false, 365, 45}, {true, 365, 45}};
constexpr LaneCourse HARD_LANES[] = {{false, 204, 20}, {false, 428, 35}, {true, 428, 35}, {true, 204, 20}};

struct Row {
    Vec2 position;
    float scale;

    int opacity() const { return toInt(scale * 255); }
};

/// A lane of the hard battle keeps to the element of its own number.
int drawElement(int lane)
{
    return isHardBattle() ? lane : random<int>(ICON_ELEMENT_0, ICON_ELEMENT_3);
}

int drawHazard()
{
    // The draws 0 to 4 out of 0 to 99 give poison.
    return random<int>(0, 99) < POISON_PERCENT ? ICON_POISON : ICON_BOMB;
}

void setType(IconNode& icon, int type, int lane)
{
    icon.m_nType = type;
    // A fever icon still needs an element for its look and its damage, and keeps it in the
    // sprite's tag. The tag has to be set before cell() reads it below.
    if (type == ICON_FEVER)
        icon.m_pSprite->setTag(drawElement(lane));
    showFrame(icon.m_pSprite, icon.cell());
}

std::string touchSound(int set, int variant)
{
    return formatted("sound/battle_touch_%d_%d.mp3", set, variant);
}

} // namespace

void BattleIconClass::initData()
{
    // The player's chosen set applies to hits; with set 3 the file is battle_touch_3_0.mp3.
    // Hazards sound the same in all sets.
    m_sTouchSound = touchSound(g_GData->m_nSoundType, 0);
    m_sHazardSound = touchSound(0, 6);
}

void BattleIconClass::initImg()
{
    m_pCover = m_pLayer->addSprite(isHardBattle() ? "atkmode/target_4cover.png" : "atkmode/target_2cover.png",
                                   {winWidth() / 2, FRONT_ROW_Y}, {.z = Z_COVER, .scale = 0});
    m_pCover->run(scaleTo(0.2f, 1));
    m_pIconBatch = m_pLayer->addBatch("atkmode/attack_icon_1.png", Z_ICONS);
    // The whole batch drops in from above, so the icons can be placed at their final positions
    // right away.
    m_pIconBatch->setPosition({0, 1500});
    m_pIconBatch->run(moveTo(0.2f, {0, 0}));
    m_pShotBatch = m_pLayer->addBatch("atkmode/attack_icon.png", Z_ICONS);
    start_Icon();
}

void BattleIconClass::release()
{
    removeAll_Icon();
}

// Hands out references to the named members, so an assignment to head or tail in a caller changes
// the lane itself, even through a const binding. The lane must be from 0 to 3.
BattleIconClass::Queue BattleIconClass::queue(int lane)
{
    const Queue queues[LANE_COUNT] = {
        {m_pHead_L, m_pTail_L}, {m_pHead_R, m_pTail_R}, {m_pHead_L4, m_pTail_L4}, {m_pHead_R4, m_pTail_R4}};
    return queues[lane];
}

void BattleIconClass::start_Icon()
{
    // Each press removes one line and adds one, so a lane keeps this length for the whole battle.
    // It must be at least VISIBLE_ROWS + 1, the number of rows that snapRows walks.
    for (int line = 0; line < m_nStartLine; ++line) {
        add_Line_Icon();
        if (isHardBattle())
            add_Line_Icon4();
    }
    placeRows(0, VISIBLE_ROWS);
    m_pLayer->setBtnType();
    if (isHardBattle()) {
        placeRows(2, VISIBLE_ROWS);
        m_pLayer->setBtnType4();
    }
}

int BattleIconClass::nextCell(int* pattern, int& index)
{
    // An index at the end means that the pattern is used up. Both pairs start there, so their
    // first call loads one, and each pair then follows its own.
    if (index == PATTERN_LENGTH) {
        g_GameDB->getPatternData(static_cast<int>(::random() % PATTERN_COUNT), pattern);
        index = 0;
    }
    return pattern[index++];
}

void BattleIconClass::add_Line_Icon()
{
    const Line line = drawLine(0, getNextIcon());
    add_L_Icon(line.left);
    add_R_Icon(line.right);
}

void BattleIconClass::add_Line_Icon4()
{
    const Line line = drawLine(2, getNextIcon4());
    add_L_Icon4(line.left);
    add_R_Icon4(line.right);
}

BattleIconClass::Line BattleIconClass::drawLine(int firstLane, int cell) const
{
    // The caller has already drawn the cell, so the pattern moves on during a fever although its
    // value is not used.
    if (m_pLayer->m_pTimeGage->m_bFever)
        return {ICON_FEVER, ICON_FEVER};
    // Braces make the left draw first.
    return cell == 0 ? Line{drawElement(firstLane), drawHazard()} : Line{drawHazard(), drawElement(firstLane + 1)};
}

void BattleIconClass::addIcon(int lane, int type)
{
    auto icon = std::make_unique<IconNode>();
    // Off the screen until its row comes, and behind the icons ahead of it.
    icon->m_pSprite = Canvas::addCell(m_pIconBatch, {winWidth() + 500, winHeight() + 500},
                                      {.z = -m_nIconCount[lane], .frame = ICON_CELL});
    setType(*icon, type, lane);
    // Not lowered when icons go, so each new icon gets a smaller z than all those before it in its
    // lane.
    ++m_nIconCount[lane];

    const auto [head, tail] = queue(lane);
    // Refers to the empty slot itself: the last icon's link, or the head if the lane is empty. The
    // move below therefore links the icon in, and tail only points to what the chain owns.
    std::unique_ptr<IconNode>& end = head ? tail->m_pNext : head;
    end = std::move(icon);
    tail = end.get();
}

void BattleIconClass::removeLine(int firstLane)
{
    for (const int lane : {firstLane, firstLane + 1}) {
        const auto [head, tail] = queue(lane);
        if (!head)
            continue;
        // The node does not take its sprite along when it is destroyed, so the sprite leaves the
        // batch first.
        head->m_pSprite->removeFromParent();
        // The link is moved out before the old front is destroyed, so the rest of the lane
        // survives it.
        head = std::move(head->m_pNext);
        // Without this, tail would point to a destroyed icon, and removing the last line would
        // leave it so.
        if (!head)
            tail = nullptr;
    }
}

void BattleIconClass::removeAll_Icon()
{
    // Testing the left lane is enough, since the lanes of a pair gain and lose icons together.
    while (m_pHead_L)
        del_Icon();
    while (m_pHead_L4)
        del_Icon4();
}

void BattleIconClass::allChangeIconFever()
{
    for (int lane = 0; lane < lanesInUse(); ++lane) {
        // Hazards change too, so every icon now waiting counts as a hit when pressed.
        for (IconNode* icon = front(lane); icon; icon = icon->m_pNext.get())
            setType(*icon, ICON_FEVER, lane);
    }
    // The press that starts the fever refreshes only its own pair's buttons, and the other pair's would
    // go on showing a hazard where a fever icon now stands.
    m_pLayer->setBtnType();
    if (isHardBattle())
        m_pLayer->setBtnType4();
}

void BattleIconClass::forEachRow(int firstLane, int rows, auto step)
{
    for (const int lane : {firstLane, firstLane + 1}) {
        const LaneCourse& course = isHardBattle() ? HARD_LANES[lane] : NORMAL_LANES[lane];
        const Vec2 stride{course.right ? course.lean : -course.lean, ROW_HEIGHT};
        Vec2 position{course.right ? winWidth() - course.inset : course.inset, FRONT_ROW_Y};
        const IconNode* icon = front(lane);
        // Follows the links without a null test, so the lane must hold at least this many icons.
        for (int row = 0; row < rows; ++row, icon = icon->m_pNext.get()) {
            const float scale = 1 - static_cast<float>(row) * 0.1f;
            step(icon->m_pSprite, Row{position, scale});
            // The step shrinks with the row. Lane 0 of the normal battle starts at (365, 650) with
            // scale 1; the next row is at about (320, 791.7) with 0.9, and the one after at about
            // (279.5, 919.2) with 0.8.
            position = position + stride * scale;
        }
    }
}

void BattleIconClass::placeRows(int firstLane, int rows)
{
    forEachRow(firstLane, rows, [](Sprite* icon, const Row& row) {
        // A shift that is still running would pull the icon away from the place set here.
        icon->stopActions();
        icon->setScale(row.scale);
        icon->setPosition(row.position);
        icon->setOpacity(row.opacity());
    });
}

void BattleIconClass::snapRows(int firstLane)
{
    // The ninth icon leaves its parking place off the screen and waits at scale 0.2, one row
    // behind the last visible one.
    placeRows(firstLane, VISIBLE_ROWS + 1);
}

void BattleIconClass::shiftRows(int firstLane)
{
    forEachRow(firstLane, VISIBLE_ROWS, [](Sprite* icon, const Row& row) {
        // Runs after the front line is gone, so each icon stands one row behind its goal and
        // slides forward by one.
        icon->run(together(scaleTo(0.05f, row.scale), moveTo(0.1f, row.position), fadeTo(0.1f, row.opacity())));
    });
}
