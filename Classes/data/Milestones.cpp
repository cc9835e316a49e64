/*
 * Compares a count with a list of milestones and passes the matches to GameSharing, as a single
 * step or as a whole unlock.
 */
#include "Classes/data/Milestones.h"

#include "Classes/shell/GameSharing.h"

namespace {

void report(const Milestone& milestone)
{
    if (milestone.stepped)
        GameSharing::UnlockAchivementnum(milestone.achievement, 1);
    else
        GameSharing::UnlockAchivement(milestone.achievement);
}

} // namespace

// A count that jumps from 9 to 11 skips a milestone at 10, so callers have to pass each value in
// turn.
void unlockExactly(std::span<const Milestone> milestones, int value)
{
    for (const Milestone& milestone : milestones)
        if (value == milestone.value)
            report(milestone);
}

void unlockReached(std::span<const Milestone> milestones, int value)
{
    for (const Milestone& milestone : milestones)
        if (value >= milestone.value)
            report(milestone);
}
