/*
 * Draws slashes, bursts and floating numbers that take themselves off the layer when their actions
 * end. The number of an ordinary landing also deals its damage, while the assist's number only
 * shows the power that NumberClass::upAssistScore takes from the boss. Slashes are cells of one
 * batch, so initImg must run before any of them.
 */
#include "Classes/battle/EffClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"

#include <cstdlib>

namespace {

/// Up to 100 either way.
float jitter()
{
    return static_cast<float>(lrand48() % 201 - 100);
}

} // namespace

void EffClass::initImg()
{
    m_pSwordBatch = m_pLayer->addBatch("atkmode/sword_effect.png", Z_STRIKE);
}

void EffClass::release()
{
    m_pSwordBatch->removeChildren();
}

void EffClass::swordEffAction(int side)
{
    // The turn ends after 0.07 s but the fade takes 0.1 s, and the cell is removed only after
    // both.
    Canvas::addCell(m_pSwordBatch, {winWidth() / 2, 400}, {.mirrored = side == 0})
        ->run(sequence(together(rotateBy(0.07f, side == 0 ? 60 : -60), fadeTo(0.1f, 0)), removeSelf()));
}

void EffClass::bombEffAction(Vec2 pos, float r, float g, float b)
{
    tint(m_pLayer->addParticles(PARTICLES_LANDING, pos, Z_STRIKE), {r, g, b}, 1, 0.3f);
}

void EffClass::dmgTextAction(Vec2 pos, int kind)
{
    const bool critical = kind >= CRITICAL_HIT;
    const int power = m_pLayer->m_nAtkPower;
    // A kind of 12 is element 2 plus CRITICAL_HIT, so a power of 300 deals 600. The doubling
    // saturates instead of overflowing.
    const int damage = critical ? saturatingAdd(power, power) : power;
    floatDamage(pos, damage, critical ? Color{255, 255, 50} : WHITE, removeSelf());
    g_GData->bossDmg(damage);
}

void EffClass::floatDamage(Vec2 pos, int damage, Color color, Action end)
{
    TextLabel* label =
        m_pLayer->addNumber(std::to_string(-damage), pos, {.size = 70, .outline = 4, .z = Z_DAMAGE, .color = color});
    label->setScale(1.5f);
    // The caller's last action has to remove the label, which would otherwise stay on the layer,
    // faded out.
    label->run(sequence(together(moveBy(0.5f, {0, 150}), fadeTo(0.5f, 0)), std::move(end)));
}

void EffClass::assistEffAction()
{
    const bool fromRight = random<int>(0, 1) == 1;
    const float inward = fromRight ? -1 : 1;
    // From the left inward is 1 and the hilt stands 600 left of the centre, give or take the
    // jitter; from the right everything is mirrored.
    const Vec2 hilt{winWidth() / 2 - 600 * inward + jitter(), 1000 + jitter()};
    Sprite* slash = Canvas::addCell(
        m_pSwordBatch, hilt,
        {.anchor = fromRight ? Vec2{1, 0} : BOTTOM_LEFT, .scale = 1.2f, .color = YELLOW, .mirrored = fromRight});
    slash->setRotation(-60 * inward);
    const Action quarterTurn = rotateBy(0.15f, 90 * inward);
    // From the left the blade turns from -60 to 30, sets off the particles there, and fades on its
    // way to 120. Removal comes last, so the captured pointer still holds in the middle step.
    slash->run(sequence(quarterTurn, call([this, slash](Node*) { assistParticleAction(slash); }),
                        together(quarterTurn, fadeTo(0.15f, 0)), call(assistEffActionEnd)));
}

void EffClass::assistParticleAction(const Sprite* slash)
{
    const Vec2 tip = slash->position() + Vec2{slash->isMirrored() ? -660.0f : 660.0f, 360};
    tint(m_pLayer->addEffect(PARTICLES_ASSIST, tip, Z_STRIKE, 2), {1, 0.5f, 0}, 1, 1);
    floatDamage(tip, m_pLayer->m_nAssistPower, {255, 100, 100}, call(assistDmgActionEnd));
}
