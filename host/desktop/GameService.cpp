/*
 * Keeps best scores and achievement steps in two maps and mirrors them in a text file with one
 * line per entry. Changes, whether from the file or from the game, pass through raiseScore or
 * advance, which reject unknown ids and anything that is no progress. The public methods save only
 * when these report a change, and the describe methods turn the maps into text for a message box.
 */
#include "host/desktop/GameService.h"

#include "Classes/shell/Common.h"
#include "engine/core/Log.h"
#include "host/desktop/AchievementList.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

using engine::formatted;

namespace desktop {
namespace {

constexpr const char* BOARD_NAMES[LEADERBOARD_COUNT] = {
    "Best score",    "Longest combo",         "Creature level, with 20 for each evolution",
    "Highest power", "Most hits in a battle",
};

int valueOr0(const std::map<int, int>& values, int key)
{
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

} // namespace

GameService::GameService(std::filesystem::path file) : m_file(std::move(file))
{
    std::ifstream in(m_file);
    // Uses raiseScore and advance directly, since submitScore and addSteps would rewrite the file
    // while it is being read. Of two lines for one board the higher score wins; two for one
    // achievement add up, at most to its limit.
    for (std::string line; std::getline(in, line);) {
        std::string kind;
        int id = 0;
        int value = 0;
        if (!(std::istringstream(line) >> kind >> id >> value))
            continue;
        if (kind == "board")
            raiseScore(id, value);
        else if (kind == "achievement")
            advance(id, value);
    }
}

void GameService::submitScore(int board, int score)
{
    if (raiseScore(board, score))
        save();
}

void GameService::unlock(int achievement)
{
    // advance cuts this down to the steps that are left, so it completes an achievement of any
    // size.
    addSteps(achievement, INT_MAX);
}

void GameService::addSteps(int achievement, int steps)
{
    if (advance(achievement, steps))
        save();
}

int GameService::bestScore(int board) const
{
    return valueOr0(m_bestScores, board);
}

bool GameService::raiseScore(int board, int score)
{
    // A board without a score counts as 0, so a score of 0 or less is never stored, and equalling
    // the record is no change.
    if (board < 0 || board >= LEADERBOARD_COUNT || score <= bestScore(board))
        return false;
    m_bestScores[board] = score;
    return true;
}

bool GameService::advance(int achievement, int steps)
{
    const auto info = std::ranges::find(achievementList(), achievement, &AchievementInfo::id);
    if (info == achievementList().end())
        return false;
    // With 7 of 10 steps done and 5 more reported, the gain is min(5, 3) = 3. A finished
    // achievement or a negative step count gives 0 or less, so progress neither passes its goal
    // nor falls.
    const int gain = std::min(steps, info->steps - valueOr0(m_stepsDone, achievement));
    if (gain <= 0)
        return false;
    m_stepsDone[achievement] += gain;
    return true;
}

void GameService::save() const
{
    // Renamed into place, so that a crash or a full disk leaves the old record whole.
    const std::filesystem::path draft = m_file.string() + ".new";
    std::ofstream out(draft);
    for (const auto& [board, score] : m_bestScores)
        out << "board " << board << ' ' << score << '\n';
    for (const auto& [achievement, steps] : m_stepsDone)
        out << "achievement " << achievement << ' ' << steps << '\n';
    // Closed before the check, since buffered text may be written only now and fail.
    out.close();

    std::error_code error;
    if (out)
        std::filesystem::rename(draft, m_file, error);
    if (!out || error)
        engine::logLine("cannot write %s, will try again with the next change", m_file.c_str());
}

std::string GameService::describeBoards() const
{
    std::string text = "Your records on this computer\n";
    for (int board = 0; board < LEADERBOARD_COUNT; ++board) {
        const int score = bestScore(board);
        text += formatted("\n%s: %s", BOARD_NAMES[board], score > 0 ? grouped(score).c_str() : "none yet");
    }
    return text;
}

std::string GameService::describeAchievements() const
{
    const auto isOpen = [this](const AchievementInfo& info) { return valueOr0(m_stepsDone, info.id) < info.steps; };
    const auto& all = achievementList();
    const auto unlockedIn = [&](auto first, auto last) { return last - first - std::count_if(first, last, isOpen); };

    std::string text = formatted("Unlocked: %td of %zu\n", unlockedIn(all.begin(), all.end()), all.size());
    for (auto first = all.begin(), last = first; first != all.end(); first = last) {
        const std::string_view group = first->group;
        last = std::find_if(first, all.end(), [group](const AchievementInfo& info) { return info.group != group; });
        text += formatted("\n%s %td/%td - ", first->group, unlockedIn(first, last), last - first);

        // The first open entry is the next goal. With the first boss defeated and 3 steps towards
        // ten, the line reads "Bosses 1/5 - next: defeat 10 bosses (3 so far)".
        const auto next = std::find_if(first, last, isOpen);
        text += next == last ? "complete" : "next: " + next->task;
        if (next != last && next->steps > 1)
            text += formatted(" (%d so far)", valueOr0(m_stepsDone, next->id));
    }
    return text;
}

} // namespace desktop
