/*
 * Keeps the boss sprite around one fixed spot: it grows from scale 0, breathes only once that has
 * ended, and springs back after each knock.
 */
#include "Classes/battle/BossClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"

namespace {

Vec2 home()
{
    return {winWidth() / 2, 1050};
}

} // namespace

void BossClass::initImg()
{
    m_pSprite = m_pLayer->addSprite(m_pLayer->m_sBossImage, home(), {.z = Z_BOSS, .anchor = BOTTOM, .scale = 0});
    m_pSprite->run(sequence(scaleTo(0.2f, 0.8f), call([this](Node*) { startActionEnd(); })));
}

void BossClass::roopAni()
{
    if (m_bAniOn)
        breathe(m_pSprite, m_nAniDir, {.step = 0.001f, .tallest = 0.81f, .flattest = 0.78f});
}

void BossClass::hit(int side)
{
    // Both moves aim at points measured from home(), not from where the sprite is, so hits in
    // quick succession do not add up to a drift.
    m_pSprite->run(sequence(moveTo(0.01f, home() + Vec2{side == 0 ? 40.0f : -40.0f, 20}), moveTo(0.1f, home())));
}
