/*
 * Slides the creature up from below the screen, lets it breathe, and makes it lunge and tilt for
 * each shot before it settles back.
 */
#include "Classes/battle/ShellClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"

Vec2 ShellClass::home() const
{
    // The sprite is anchored at its bottom, so its top edge rests at 450 whatever its height: one
    // 600 tall stands at -150.
    return {winWidth() / 2, 450 - m_pSprite->height()};
}

void ShellClass::initImg()
{
    m_pSprite = m_pLayer->addSprite(formatted("char/creature_B_%d.png", g_GData->m_nEvolution), {},
                                    {.z = Z_CREATURE, .anchor = BOTTOM});
    m_pSprite->setPosition({winWidth() / 2, -m_pSprite->height()});
    m_pSprite->run(moveTo(0.2f, home()));
}

void ShellClass::roopAni()
{
    if (m_bAniOn)
        breathe(m_pSprite, m_nAniDir, {.step = 0.001f, .tallest = 1.01f, .flattest = 0.98f});
}

void ShellClass::shootShell(int side)
{
    const float toward = side == 0 ? 1 : -1;
    // Drops a return still under way, which would otherwise pull against the new lunge.
    m_pSprite->stopActions();
    m_pSprite->setRotation(15 * toward);
    m_pSprite->setPosition(home() + Vec2{70 * toward, 100});
    m_pSprite->run(together(rotateTo(0.15f, 0), moveTo(0.15f, home())));
}
