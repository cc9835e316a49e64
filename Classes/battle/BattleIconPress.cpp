// What a press on a lane of BattleIconClass does, and the flights that it sends off.

#include "Classes/battle/BattleIconClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"
#include "Classes/data/Milestones.h"

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float POISON_SECONDS = 120;

constexpr Milestone FEVER_MILESTONES[] = {
    {30, ACH_FEVER_30}, {50, ACH_FEVER_50}, {70, ACH_FEVER_70}, {90, ACH_FEVER_90}, {120, ACH_FEVER_120},
};

struct Range {
    float low;
    float high;

    float draw() const { return random<float>(low, high); }
};

bool roll(float percent)
{
    // The draw stays below 100 and the comparison is strict, so 0 percent cannot succeed and 100
    // percent cannot fail.
    return random<float>(0, 99.999f) < percent;
}

ParticleEffect* asTrail(ParticleEffect* effect, int element)
{
    tint(effect, ELEMENT_COLORS[element], 0.7f, 0.1f);
    return effect;
}

} // namespace

/// A flight's curve. `bendX` and `endX` count from the middle of the screen, `bendY` from the start.
struct BattleIconClass::Route {
    // All three are drawn anew for each flight, so shots on the same route spread out.
    Range bendX;
    Range endX;
    Range bendY;
    void (BattleIconClass::*landing)(Node*);
};

void BattleIconClass::onTouch_Icon(int side)
{
    // The order matters. The old line must still be there to be judged, the new one is drawn after
    // that so that it sees a fever just begun, and the buttons are refreshed once the next icon is
    // in front.
    const int type = judge(side);
    del_Icon();
    add_Line_Icon();
    m_pLayer->setBtnType();
    finishPress(0, type);
}

void BattleIconClass::onTouch_Icon4(int side)
{
    const int type = judge(2 + side);
    del_Icon4();
    add_Line_Icon4();
    m_pLayer->setBtnType4();
    finishPress(2, type);
}

int BattleIconClass::judge(int lane)
{
    // Puts the front icon exactly on its row even if the last shift is still under way, since
    // strike takes its position as the start of the flight. Lane 3 snaps the pair that starts at
    // 2.
    snapRows(lane - lane % 2);
    // Read first: the hit that starts a fever turns its own icon into a fever icon.
    const int type = front(lane)->m_nType;
    // In the hard battle the pairs are the sides: lanes 0 and 1 strike from the left, 2 and 3 from
    // the right.
    const int side = isHardBattle() ? lane / 2 : lane;

    m_pLayer->m_pShell->shootShell(side);
    m_pLayer->m_pEff->swordEffAction(side);
    m_pLayer->m_pNumber->upScore(type);
    // A bomb stops the presses for a while, and poison leaves the time gauge alone here; its
    // effect waits for finishPress.
    if (type == ICON_BOMB)
        m_pLayer->m_pTimeGage->setBombTime();
    else if (type != ICON_POISON)
        m_pLayer->m_pTimeGage->upTimeGage();
    onTouchSoundPlay(type);
    if (!isHazard(type))
        strike(front(lane)->m_pSprite, type, side);
    return type;
}

void BattleIconClass::finishPress(int firstLane, int type)
{
    shiftRows(firstLane);
    // Has to come before the assist roll, which is skipped once the battle is over.
    if (type == ICON_POISON)
        poison();
    // The press that starts a fever is counted as well, because the flag is already set by now.
    // Counting one by one matters for milestones that are matched exactly.
    if (m_pLayer->m_pTimeGage->m_bFever)
        unlockExactly(FEVER_MILESTONES, ++m_pLayer->m_nFeverHit);
    if (!m_pLayer->m_bGameOver && roll(m_pLayer->m_fAssistRate)) {
        m_pLayer->m_pNumber->upAssistScore();
        m_pLayer->m_pEff->assistEffAction();
        g_Sound->playEff(SOUND_ASSIST);
    }
    // Every press costs one point, a hazard's too, and the count stops at zero.
    if (g_GData->m_nStamina >= 1)
        --g_GData->m_nStamina;
    m_pLayer->m_pTimeGage->hastenDrain();
}

void BattleIconClass::onTouchSoundPlay(int type)
{
    g_Sound->playEff((isHazard(type) ? m_sHazardSound : m_sTouchSound).c_str());
}

void BattleIconClass::strike(const Sprite* icon, int type, int side)
{
    // A hit crosses over to the boss's far side.
    static constexpr Route ROUTES[] = {
        {{100, 500}, {0, 50}, {300, 1100}, &BattleIconClass::iconEffEnd_R},
        {{-500, -100}, {-50, 0}, {300, 1100}, &BattleIconClass::iconEffEnd_L},
    };
    const Vec2 start = icon->position();
    const bool fever = type == ICON_FEVER;
    // A fever hit is critical whatever the roll says.
    const bool critical = roll(m_pLayer->m_fCritical) || fever;
    const int element = fever ? icon->tag() : type;

    if (fever) {
        Sprite* flash = m_pLayer->m_pFeverBack;
        // Quick hits restart the flash at full strength instead of adding to a fade that is still
        // running.
        flash->stopActions();
        flash->setOpacity(255);
        flash->run(fadeTo(0.2f, 0));
    }
    launch(start, element, critical ? CRITICAL_HIT : 0, ROUTES[side]);
    if (critical) {
        // The icon is removed right after this press, so the growing flash is a sprite of its own
        // with the same picture.
        Sprite* flash = m_pLayer->addSprite(m_pIconBatch, start, {.z = Z_CRITICAL});
        flash->setTextureRect(icon->textureRect());
        flash->run(sequence(together(fadeTo(0.3f, 150), scaleTo(0.3f, 2)), removeSelf()));
    }
    sendCarrier(start, element);
}

void BattleIconClass::poison()
{
    // Only the flag is set here; the result follows on the next pass of mainRoop. The penalty time
    // is saved at once and does not wait for the result.
    m_pLayer->m_bGameOver = true;
    g_GData->m_fStopTime = POISON_SECONDS;
    g_GData->saveData(SAVE_STOP_TIME);
    for (const int id : {ACH_POISONED_1, ACH_POISONED_2, ACH_POISONED_3})
        GameSharing::UnlockAchivementnum(id, 1);
    g_Sound->playVib(1.0f);
}

void BattleIconClass::shootElIcon(Vec2 position, int element)
{
    // Elements 0 and 1 have their gauges on the left, 2 and 3 on the right.
    static constexpr Route ROUTES[] = {
        {{-300, -100}, {-50, 0}, {-500, -300}, &BattleIconClass::iconEffEnd_L},
        {{100, 300}, {0, 50}, {-500, -300}, &BattleIconClass::iconEffEnd_R},
    };
    // Integer division picks the side: elements 0 and 1 give route 0. These shots are not critical
    // and send no carrier, so they do not fill a gauge again.
    launch(position, element, 0, ROUTES[element / 2]);
}

void BattleIconClass::launch(Vec2 start, int element, int critical, const Route& route)
{
    ParticleEffect* trail = asTrail(m_pLayer->addEffect(PARTICLES_TRAIL, start, Z_FLIGHT), element);
    Sprite* icon = m_pLayer->addSprite(m_pShotBatch, start, {.z = Z_FLIGHT, .frame = ICON_CELL, .column = element});
    // Ties the trail to the icon, so land can find it, take its colour and stop it.
    icon->setUserObject(trail);
    // Packs the element and the critical mark into one number, which land passes on to the damage
    // text.
    icon->setTag(element + critical);

    const float bendX = winWidth() / 2 + route.bendX.draw();
    const float endX = winWidth() / 2 + route.endX.draw();
    const auto endY = static_cast<float>(1400 + random<int>(-150, 150));
    const float bendY = start.y + route.bendY.draw();
    Action flight =
        together(scaleTo(FLIGHT_SECONDS, 0.5f), curveTo(FLIGHT_SECONDS, start, {bendX, bendY}, {endX, endY}));
    // Gets a copy of the flight, so trail and icon keep to the same curve. It must run before the
    // action is moved away below.
    if (trail)
        trail->run(flight);
    // The callback keeps a reference to the route and runs half a second later, so a route has to
    // outlive the flight. Both tables are static for that reason.
    icon->run(
        sequence(std::move(flight), call([this, &route](Node* node) { (this->*route.landing)(node); }), removeSelf()));
}

void BattleIconClass::land(const Node* icon, int side)
{
    // A shot still in the air when the battle ends does no damage, but its trail is ended with a
    // burst all the same.
    if (!m_pLayer->m_bGameOver) {
        m_pLayer->m_pEff->dmgTextAction(icon->position(), icon->tag());
        m_pLayer->m_pBoss->hit(side);
    }
    if (auto* trail = static_cast<ParticleEffect*>(icon->userObject())) {
        const ColorF color = trail->startColor();
        m_pLayer->m_pEff->bombEffAction(icon->position(), color.r, color.g, color.b);
        trail->stop();
    }
}

void BattleIconClass::sendCarrier(Vec2 start, int element)
{
    ParticleEffect* carrier = asTrail(m_pLayer->addParticles(PARTICLES_TRAIL, start, Z_CARRIER, 0.4f), element);
    carrier->setTag(element);
    const Vec2 bend{winWidth() / 2 + random<float>(-600, 600), start.y - 200};
    // The ring's position serves as the target even while the ring is hidden.
    const Vec2 gauge = m_pLayer->m_pBUi->m_pRingSprite[element]->position();
    carrier->run(sequence(curveTo(FLIGHT_SECONDS, start, bend, gauge), call([this](Node* node) { buiPEffEnd(node); })));
}

void BattleIconClass::buiPEffEnd(Node* carrier)
{
    // The point counts on arrival, not at the press. The tag holds the element that sendCarrier
    // stored there.
    m_pLayer->m_pBUi->addElPoint(carrier->tag());
    static_cast<ParticleEffect*>(carrier)->stop();
}
