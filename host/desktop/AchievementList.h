#pragma once

#include <string>
#include <vector>

namespace desktop {

/// What this host calls an achievement, and what it takes.
struct AchievementInfo {
    int id;
    const char* group;
    std::string task;
    int steps; ///< 1 unless it is stepped
};

/// All of them, group by group and the easiest of a group first.
const std::vector<AchievementInfo>& achievementList();

} // namespace desktop
