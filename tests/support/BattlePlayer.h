#pragma once

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/ResultLayer.h"
#include "tests/support/Game.h"

/// Plays the battle that is running as a person would: it reads the front signals and touches the buttons.
/// It is of no more use once the battle has been left.
class BattlePlayer {
public:
    /// `pace` is the number of frames from one press to the next; 6 is ten presses a second.
    explicit BattlePlayer(Game& game, int pace = 6);

    AtkModeScene& scene() const { return m_scene; }
    /// The type of the icon at the front of a lane.
    int front(int lane) const { return m_scene.m_pBattleIcon->front(lane)->m_nType; }
    /// A lane whose front is safe to press. In the hard battle the two pairs take turns.
    int safeLane();

    /// A finger lands on the lane's button and lifts again, both in the next step. Takes no step itself.
    void queuePress(int lane);
    /// Takes `pace` steps.
    void press(int lane);
    void hit(int times = 1);
    /// Hits until ICON_BOMB or ICON_POISON comes to the front, and presses that. Returns the hits it took.
    int pressHazard(int type);
    void sitOutStun();

    /// Pauses and answers "Yes".
    void giveUp();
    /// Steps until the battle is over and the result has counted everything.
    ResultLayer& awaitResult();
    /// Awaits the result, confirms it, and steps until the lobby takes input.
    MenuScene* leave();

private:
    Game& m_game;
    AtkModeScene& m_scene;
    int m_pace;
    int m_pair = 0;
};
