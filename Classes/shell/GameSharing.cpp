/*
 * Passes scores, achievements and requests for the game service's own screens on to static methods
 * of the host. Reports share one path that checks availability and then makes a selecting call
 * followed by an updating one. A score comes back the other way through collectScore, which leaves
 * it in localPlayerScore for the game to read.
 */
#include "Classes/shell/GameSharing.h"

#include "engine/core/Log.h"
#include "engine/services/Platform.h"

// Stays -1 until collectScore first runs.
int GameSharing::localPlayerScore = -1;

namespace {

constexpr int PROGRESS_COMPLETE = 100;

engine::HostBridge& host()
{
    return engine::platform().host;
}

/// The host applies the second call to the board or achievement that the first one selected.
void report(const char* selectMethod, int id, const char* updateMethod, int value)
{
    if (!GameSharing::IsGPGAvailable())
        return;
    host().callStatic(selectMethod, "(I)V", id);
    host().callStatic(updateMethod, "(I)V", value);
}

} // namespace

bool GameSharing::IsGPGAvailable()
{
    return engine::resultAs<bool>(host().callStatic("isGPGSupported", "()Z"));
}

void GameSharing::SubmitScore(int score, int board)
{
    report("openLeaderboard", board, "submitScoreToLeaderboard", score);
}

void GameSharing::ShowLeaderBoardMenu()
{
    if (IsGPGAvailable())
        host().callStatic("openLeaderboardMenu", "()V");
}

void GameSharing::UnlockAchivement(int id)
{
    // Takes the same pair of calls as a stepped achievement, but sends the full 100 to another
    // update method.
    report("openAchievement", id, "updateAchievement", PROGRESS_COMPLETE);
}

void GameSharing::UnlockAchivementnum(int id, int steps)
{
    report("openAchievement", id, "updateAchievementnum", steps);
}

void GameSharing::ShowAchievementsUI()
{
    engine::logLine("Qmx_ShowAchievementsUI in");
    if (IsGPGAvailable()) {
        engine::logLine("Qmx_ShowAchievementsUI in_1");
        host().callStatic("showAchievements", "()V");
    } else {
        engine::logLine("Qmx_ShowAchievementsUI in_2");
    }
    engine::logLine("Qmx_ShowAchievementsUI out");
}

void GameSharing::collectScore()
{
    // Reached through callCppCallback, which posts it to the game's next step. It replaces the
    // previous score.
    localPlayerScore = engine::resultAs<int>(host().callStatic("collectScore", "()I"));
}
