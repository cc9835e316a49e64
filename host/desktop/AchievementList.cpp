/*
 * Expands a compact table of achievement series into one flat list, whose entries carry an id, a
 * group, a finished task text and a step count. spellOut walks the rows in order, and
 * achievementList keeps its result for the life of the process. GameService searches that list by
 * id to decide what an update counts for and walks it by group to describe progress, so both the
 * numbering and the order of the rows matter.
 */
#include "host/desktop/AchievementList.h"

#include "Classes/data/Achievements.h"
#include "Classes/shell/Common.h"

namespace desktop {
namespace {

/// Achievements with consecutive numbers, one for each goal. The goal takes the place of the task's #.
struct Series {
    // Rows of one group must stay next to each other: GameService::describeAchievements begins a
    // new line whenever this text changes, so a group split in two would be reported twice.
    const char* group;
    int first;
    const char* task;
    // A row that names no goals gets this single 1 and so makes one entry, whose task needs no #.
    std::vector<int> goals{1};
    bool stepped = false; ///< the goals are the steps needed, which the game leaves to its host
};

constexpr bool STEPPED = true;

// clang-format off
const Series SERIES[] = {
    {"First steps",  ACH_LOBBY,               "enter the lobby"},
    {"First steps",  ACH_PARTS_SCREEN,        "open the gear screen"},
    {"Battles",      ACH_BATTLES_1,           "play # battles", {5, 10, 25, 50, 100, 250, 500, 1000}, STEPPED},
    {"Score",        ACH_SCORE_1000,          "land an assist at a score of #",
     {1000, 2500, 5000, 10'000, 25'000, 50'000, 100'000, 250'000, 500'000, 1'000'000}},
    {"Combos",       ACH_COMBO_123,           "reach a combo of #",
     {123, 280, 365, 456, 612, 789, 936, 1173, 1543, 2001, 3114, 5523, 8848}},
    {"Combos",       ACH_COMBO_9999,          "reach a combo of #", {9999}},
    {"Endurance",    ACH_COMBO_1000,          "build # combos of 1,000", {10}, STEPPED},
    {"Endurance",    ACH_COMBO_STREAK,        "reach a combo of 100 in 100 battles in a row"},
    {"Fever",        ACH_FEVER_30,            "press # times in one fever", {30, 50, 70, 90, 120}},
    {"Near misses",  ACH_BREAK_99,            "lose a combo at exactly #", {99, 499, 999, 4999, 9999}},
    {"Stunts",       ACH_BREAK_22,            "lose # combos at exactly 22", {22}, STEPPED},
    {"Stunts",       ACH_BREAK_150_300_450,   "lose combos at 150, 300 and 450 in a row"},
    {"Stunts",       ACH_BREAK_1000_24,       "lose combos at 1,000 and 24 in a row"},
    {"Stunts",       ACH_BREAK_3_33_333_3333, "lose combos at 3, 33, 333 and 3,333 in a row"},
    {"Slumps",       ACH_SLUMP_100,           "lose a combo of #, then miss three more times", {100, 200, 400}},
    {"Poison",       ACH_POISONED_1,          "get poisoned # times", {5, 25, 100}, STEPPED},
    {"Bosses",       ACH_BOSS_KILL,           "defeat a boss"},
    {"Bosses",       ACH_BOSS_KILLS,          "defeat # bosses", {10}, STEPPED},
    {"Bosses",       ACH_BOSS_KILL_8,         "defeat Medusa"},
    {"Bosses",       ACH_BOSS_KILL_11,        "defeat BlackTaurus"},
    {"Bosses",       ACH_BOSS_KILL_17,        "defeat Dragon"},
    {"Boss changes", ACH_BOSS_CHANGE,         "change the boss"},
    {"Boss changes", ACH_BOSS_CHANGES_1,      "change the boss # times", {10, 50}, STEPPED},
    {"Gems",         ACH_GEMS_2500,           "hold # gems",
     {2500, 10'000, 50'000, 250'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 2'000'000'000}},
    {"Power",        ACH_POWER_25,            "reach a power of #",
     {25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 400}},
    {"Evolution",    ACH_STAGE_2,             "evolve # times", {2, 4, 6, 8, 9, 10, 11}},
    {"Bad luck",     ACH_UPGRADE_FAIL,        "fail a level-up"},
    {"Bad luck",     ACH_UPGRADE_FAILS_1,     "fail # level-ups", {100, 1000}, STEPPED},
    {"Gear ranks",   ACH_PARTS_RANK_2,        "rank up all six pieces of gear # times", {2, 4, 5}},
    {"Abilities",    ACH_SWORD_TOTAL,         "reach a sub power of 1,500"},
    {"Abilities",    ACH_DAGGER_TOTAL,        "reach a sub attack rate of 2%"},
    {"Abilities",    ACH_ARMOR_TOTAL,         "reach a stamina of 1,200"},
    {"Abilities",    ACH_FOREARM_TOTAL,       "reach a critical rate of 10%"},
    {"Abilities",    ACH_HELM_TOTAL,          "reach a hit recovery of 7.5%"},
    {"Abilities",    ACH_SHOULDER_TOTAL,      "reach a play time bonus of 7.5%"},
    {"Abilities",    ACH_SUB_ALL_ONE_TYPE,    "have all 36 sub-options of one type"},
    {"Abilities",    ACH_SUB_ALL_TOP_GRADE,   "have all 36 sub-options at the top grade"},
    {"Necklaces",    ACH_NECKLACES_1,         "collect #", {1, 5, 17}},
    {"Rings",        ACH_RINGS_1,             "collect #", {1, 5, 17}},
};
// clang-format on

std::vector<AchievementInfo> spellOut()
{
    std::vector<AchievementInfo> list;
    for (const Series& series : SERIES) {
        int id = series.first;
        // The goals take ids upwards from series.first, so their order must match that of the ACH_
        // constants. For "get poisoned # times" with 5, 25 and 100, the ids are ACH_POISONED_1,
        // then one and two above it.
        for (const int goal : series.goals) {
            std::string task = series.task;
            // Only the first # is replaced, and a task without one is kept as it is.
            if (const std::size_t mark = task.find('#'); mark != task.npos)
                task.replace(mark, 1, grouped(goal));
            // A stepped goal is also the number of steps to collect, so "play # battles" at 5
            // needs 5 steps. Other goals are only wording here: a combo of 123 is complete after 1
            // step.
            list.push_back({id++, series.group, task, series.stepped ? goal : 1});
        }
    }
    return list;
}

} // namespace

const std::vector<AchievementInfo>& achievementList()
{
    // Built by the first call and the same vector ever after. GameService::advance depends on
    // that, as it compares an iterator from one call with the end from another.
    static const std::vector<AchievementInfo> list = spellOut();
    return list;
}

} // namespace desktop
