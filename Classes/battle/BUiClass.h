#pragma once

#include "Classes/battle/BattlePart.h"

/// The panel at the top with a gauge for each element. Hits fill a gauge; a full one fires its points at the
/// boss, one by one, and then holds more than before.
class BUiClass : public BattlePart {
public:
    void initData();
    void initImg();
    void release();

    /// Lost while the gauge is discharging.
    void addElPoint(int element);
    void roopGage();
    void roopShoot();

    Sprite* m_pBaseSprite = nullptr;
    SpriteBatch* m_pInBatch = nullptr;
    Sprite* m_pGageSprite[ELEMENT_COUNT] = {};
    ParticleEffect* m_pGageParticle[ELEMENT_COUNT] = {};
    SpriteBatch* m_pOnBatch = nullptr;
    Sprite* m_pFlashSprite[ELEMENT_COUNT] = {};
    SpriteBatch* m_pEffBatch = nullptr;
    Sprite* m_pRingSprite[ELEMENT_COUNT] = {};
    int m_nElPoint[ELEMENT_COUNT] = {};
    int m_nElMax[ELEMENT_COUNT] = {};
    int m_nElShown[ELEMENT_COUNT] = {}; ///< the points on which the fill last settled
    bool m_bElFull[ELEMENT_COUNT] = {};
    int m_nShootWait[ELEMENT_COUNT] = {}; ///< frames

private:
    void setFill(int element, float height);
    Vec2 gaugeCentre(int element) const;
};
