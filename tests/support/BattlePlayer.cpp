/*
 * Plays a running battle through the same touches a person would make, reading the front icons to
 * pick a lane. Presses are queued on the lane buttons and followed by a fixed number of steps,
 * which sets the pace. The calls that wait do so by stepping the game until the battle's own state
 * changes.
 */
#include "tests/support/BattlePlayer.h"

#include <stdexcept>

namespace {

constexpr int FINGER = 9; // out of the way of a test's own fingers

AtkModeScene& runningBattle()
{
    auto* scene = Game::find<AtkModeScene>();
    if (!scene)
        throw std::runtime_error("no battle is running");
    return *scene;
}

} // namespace

// Throws if no battle is running. The scene is held by reference and not looked up again.
BattlePlayer::BattlePlayer(Game& game, int pace) : m_game(game), m_scene(runningBattle()), m_pace(pace) {}

int BattlePlayer::safeLane()
{
    // Pair 0 is lanes 0 and 1, pair 1 is lanes 2 and 3. In a hard battle each call moves on to the
    // other pair, so calling this without pressing still uses up a turn.
    const int left = 2 * m_pair;
    m_pair = isHardBattle() ? 1 - m_pair : 0;
    return isHazard(front(left)) ? left + 1 : left;
}

void BattlePlayer::queuePress(int lane)
{
    const Touch touch{FINGER, m_scene.m_pLaneBtn[lane]->position()};
    m_game.queueTouch(TouchPhase::Began, {touch});
    m_game.queueTouch(TouchPhase::Ended, {touch});
}

void BattlePlayer::press(int lane)
{
    queuePress(lane);
    m_game.step(m_pace);
}

void BattlePlayer::hit(int times)
{
    for (int i = 0; i < times; ++i)
        press(safeLane());
}

int BattlePlayer::pressHazard(int type)
{
    // Fronts are read again after every hit, as each press may bring the hazard forward. A hazard
    // already in front returns 0.
    for (int hits = 0; !m_scene.m_bGameOver && !g_GData->m_bPopupOpen; ++hits) {
        sitOutStun();
        for (int lane = 0; lane < lanesInUse(); ++lane) {
            if (front(lane) == type) {
                press(lane);
                return hits;
            }
        }
        hit();
    }
    throw std::runtime_error("the battle stopped before the hazard came");
}

void BattlePlayer::sitOutStun()
{
    m_game.stepUntil([this] { return !m_scene.m_pTimeGage->m_bBomb; });
}

void BattlePlayer::giveUp()
{
    sitOutStun();
    m_game.tap(m_scene.m_pPauseBtn);
    m_game.answer(ANSWER_SECOND);
}

ResultLayer& BattlePlayer::awaitResult()
{
    // A reference to the scene's member, not a copy: it may still be null here, and the wait has
    // to see it being set.
    const auto& result = m_scene.m_pResultLayer;
    m_game.stepUntil([&result] { return result && result->m_nResultStep == RESULT_STEP_DONE; });
    return *result;
}

MenuScene* BattlePlayer::leave()
{
    m_game.tap(awaitResult().m_pOkBtn);
    return m_game.awaitScene<MenuScene>();
}
