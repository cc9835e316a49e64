/*
 * Places the title, divider and back button relative to m_pWin, so addWindow must come first.
 * Touches count only while the panel is open, shown by the lobby and under no dialog.
 */
#include "Classes/shell/ui/SideScreen.h"

#include "Classes/lobby/MenuScene.h"

Vec2 SideScreen::addWindow(int z)
{
    m_pWin = addSprite("menu/win_menu.png", {winWidth() / 2, 810}, {.z = z});
    return m_pWin->position();
}

void SideScreen::addTitle(int slot, int z)
{
    discard(m_pTitleLabel);
    m_pTitleLabel = addText(slot, m_pWin->position() + Vec2{0, 670}, {.size = 120, .outline = 8, .z = z});
}

void SideScreen::addBackButton(int z, Edge leavesTo)
{
    m_pBackBtn = addSprite("menu/btn_back.png", m_pWin->position() + Vec2{425, 660},
                           {.z = z, .frame = {131, 131}, .mirrored = leavesTo == Edge::Left});
    if (leavesTo == Edge::Bottom)
        m_pBackBtn->setRotation(90);
}

Sprite* SideScreen::addLine(float height, int z)
{
    return addSprite("menu/win_menu_line.png", m_pWin->position() + Vec2{0, height}, {.z = z});
}

bool SideScreen::isCurrent() const
{
    // m_bOpen is still false during the opening slide and still true during the closing one.
    return m_bOpen && lobby()->m_nLayerType == m_nLayerType;
}

bool SideScreen::takesTouches() const
{
    return isCurrent() && !g_GData->m_bPopupOpen;
}

bool SideScreen::pressBackButton(const Touch& touch, PressLook look)
{
    // The lobby is looked up on release, when the screen has its parent.
    return press(touch, m_pBackBtn,
                 {.look = std::move(look), .sound = SOUND_BUTTON, .action = [this] { lobby()->closeLayer(); }});
}
