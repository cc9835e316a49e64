#pragma once

#include "Classes/data/Achievements.h"
#include "Classes/data/Codes.h"

/// The store's game service. While it is unavailable, reports are dropped rather than queued.
class GameSharing {
public:
    GameSharing() = delete;

    /// Asks the host every time, since the player can sign in or out at any moment.
    static bool IsGPGAvailable();

    static void SubmitScore(int score, int board);
    static void ShowLeaderBoardMenu();

    static void UnlockAchivement(int id);
    /// Advances a stepped achievement.
    static void UnlockAchivementnum(int id, int steps);
    static void ShowAchievementsUI();

    /// Fetches the score that the host has announced into localPlayerScore.
    static void collectScore();

    static int localPlayerScore;
};
