#pragma once

#include "Classes/data/Achievements.h"

#include <span>

/// The value of some count that earns an achievement.
struct Milestone {
    int value;
    Achievement achievement;
    bool stepped = false; ///< earns one step of it
};

/// Reports the milestones that stand at `value`.
void unlockExactly(std::span<const Milestone> milestones, int value);
/// Reports every milestone up to `value`, also those reported before.
void unlockReached(std::span<const Milestone> milestones, int value);
