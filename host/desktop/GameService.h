#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace desktop {

/// Stands in for an online game service: the best score of each board and the achievements, in a text
/// file that is replaced whole, and only on a change. Unknown boards and achievements are ignored.
class GameService {
public:
    /// A missing file is an empty record, and a line that makes no sense is skipped.
    explicit GameService(std::filesystem::path file);

    void submitScore(int board, int score);
    void unlock(int achievement);
    void addSteps(int achievement, int steps);

    int bestScore(int board) const;
    std::string describeBoards() const;
    /// One line for each group, since a box with a line for each achievement would fit no display.
    std::string describeAchievements() const;

private:
    // These two say whether anything changed.
    bool raiseScore(int board, int score);
    bool advance(int achievement, int steps);
    void save() const;

    std::filesystem::path m_file;
    std::map<int, int> m_bestScores;
    std::map<int, int> m_stepsDone;
};

} // namespace desktop
