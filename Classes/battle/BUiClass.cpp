/*
 * Turns hits into points for each element and a full gauge into a burst of shots. addElPoint
 * raises the points when a carrier arrives, roopGage lets the drawn fill creep after them, and
 * roopShoot takes them away again, one for each shot that it hands to BattleIconClass. m_bElFull
 * switches between the two phases: while it is set roopShoot fires and addElPoint turns points
 * away, until the last one is spent.
 */
#include "Classes/battle/BUiClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"

namespace {

constexpr float GAUGE_SIDE = 166;
constexpr int CAPACITY_STEP = 5; // points at the start, and more after each discharge

/// From the panel's lower left corner.
constexpr struct {
    Vec2 gaugeCorner;
    Vec2 litCell;
} PLACES[ELEMENT_COUNT] = {
    {{67, 201}, {89, 231}},
    {{131, 446}, {153, 476}},
    {{784, 447}, {928, 478}},
    {{847, 202}, {991, 233}},
};

} // namespace

void BUiClass::initData()
{
    std::ranges::fill(m_nElMax, CAPACITY_STEP);
}

void BUiClass::initImg()
{
    m_pBaseSprite = m_pLayer->addSprite("atkmode/baseui.png", {}, {.z = Z_PANEL, .anchor = BOTTOM_LEFT});
    // The anchor is the lower left corner, so taking off the height puts the panel's top edge at
    // the top of the screen.
    m_pBaseSprite->setY(winHeight() - m_pBaseSprite->height());
    m_pInBatch = m_pLayer->addBatch("atkmode/baseui_in.png", Z_GAUGE_FILL);
    m_pOnBatch = m_pLayer->addBatch("atkmode/baseui_on.png", Z_GAUGE_FLASH);
    m_pEffBatch = m_pLayer->addBatch("atkmode/baseui_eff.png", Z_GAUGE_RING);

    const Vec2 base = m_pBaseSprite->position();
    for (int i = 0; i < ELEMENT_COUNT; ++i) {
        // Comes first in the loop, because gaugeCentre and setFill both read this sprite.
        m_pGageSprite[i] = Canvas::addCell(m_pInBatch, base + PLACES[i].gaugeCorner, {.anchor = BOTTOM_LEFT});
        m_pGageParticle[i] = m_pLayer->addEffect("particle/atk2_gage.plist", gaugeCentre(i), Z_GAUGE_GLOW);
        if (m_pGageParticle[i])
            m_pGageParticle[i]->setOpacity(10);
        setFill(i, 0);

        const Vec2 cell = base + PLACES[i].litCell;
        m_pFlashSprite[i] = Canvas::addCell(m_pOnBatch, cell, {.frame = {116, 116}, .column = i, .opacity = 0});
        m_pRingSprite[i] = Canvas::addCell(m_pEffBatch, cell, {.hidden = true});
        // Turns from the start though hidden, so a full gauge only has to show it.
        m_pRingSprite[i]->run(forever(rotateBy(0.5f, 360)));
    }
}

void BUiClass::release()
{
    for (SpriteBatch* batch : {m_pInBatch, m_pOnBatch, m_pEffBatch})
        batch->removeChildren();
}

Vec2 BUiClass::gaugeCentre(int element) const
{
    // The sprite's position is its lower left corner, which stays put while the fill grows, so the
    // centre does not depend on the fill.
    return m_pGageSprite[element]->position() + Vec2{GAUGE_SIDE / 2, GAUGE_SIDE / 2};
}

void BUiClass::setFill(int element, float height)
{
    // Cuts the lower part out of the element's cell, so the picture is uncovered from the bottom
    // up. Element 2 at height 83 shows the rectangle (332, 83, 166, 83).
    m_pGageSprite[element]->setTextureRect(
        {GAUGE_SIDE * static_cast<float>(element), GAUGE_SIDE - height, GAUGE_SIDE, height});
    // The added 0.1 leaves a faint glow on an empty gauge.
    const float glow = height / GAUGE_SIDE + 0.1f;
    tint(m_pGageParticle[element], ELEMENT_COLORS[element], glow * 0.4f, glow * 0.15f);
}

void BUiClass::addElPoint(int element)
{
    if (m_bElFull[element])
        return;
    Sprite* flash = m_pFlashSprite[element];
    // An older fade would go on and dim the flash that has to stay lit on a full gauge.
    flash->stopActions();
    flash->setVisible(true);
    flash->setOpacity(255);
    // Of 5 points the first four flash and fade; the fifth leaves the flash lit, shows the ring
    // and starts the discharge.
    if (++m_nElPoint[element] < m_nElMax[element]) {
        flash->setScale(1.5f);
        flash->run(sequence(scaleTo(0.2f, 1), fadeTo(0.5f, 0)));
    } else {
        m_pRingSprite[element]->setVisible(true);
        m_bElFull[element] = true;
    }
}

void BUiClass::roopGage()
{
    for (int i = 0; i < ELEMENT_COUNT; ++i) {
        if (m_nElShown[i] == m_nElPoint[i])
            continue;
        const float target = static_cast<float>(m_nElPoint[i]) / static_cast<float>(m_nElMax[i]) * GAUGE_SIDE;
        const float now = m_pGageSprite[i]->height();
        // Moves by 1 a frame and stops exactly on the target, which is why the floats can be
        // compared for equality below. At a capacity of 5 a point is worth 33.2, so the first one
        // takes 34 frames.
        const float next = m_nElShown[i] < m_nElPoint[i] ? std::min(now + 1, target) : std::max(now - 1, target);
        if (next == target)
            m_nElShown[i] = m_nElPoint[i];
        setFill(i, next);
    }
}

void BUiClass::roopShoot()
{
    for (int i = 0; i < ELEMENT_COUNT; ++i) {
        if (!m_bElFull[i])
            continue;
        // The first shot goes off without a wait. After a draw of 5, five frames count down and
        // the sixth fires.
        if (m_nShootWait[i] > 0) {
            --m_nShootWait[i];
            continue;
        }
        --m_nElPoint[i];
        m_nShootWait[i] = random<int>(5, 10);
        m_pLayer->m_pBattleIcon->shootElIcon(gaugeCentre(i), i);
        if (m_nElPoint[i] == 0) {
            m_bElFull[i] = false;
            m_nShootWait[i] = 0;
            // Grows only at zero points, where the target height is 0 for any capacity, so the
            // drawn fill does not jump.
            m_nElMax[i] += CAPACITY_STEP;
            showNodes({m_pRingSprite[i], m_pFlashSprite[i]}, false);
        }
    }
}
