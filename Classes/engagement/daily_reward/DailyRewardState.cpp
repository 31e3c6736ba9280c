/*
 * Saves and loads the login streak with its waiting rewards, and clears them on a reset. The same
 * field list serves both directions.
 */
#include "engagement/daily_reward/DailyRewardState.h"

#include <algorithm>

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<DailyRewardState> registration("DailyRewardState");

constexpr int kDaysInAWeek = 7;

}  // namespace

void DailyRewardState::resetStreakAndRewards() {
    currentStreak = 0;
    unlockedWeeklyRewards.clear();
    unlockedMonthlyRewards.clear();
}

void DailyRewardState::listFields(FieldList& field) {
    field("currentStreak", currentStreak);
    field("highestStreak", highestStreak);
    field("streakIncreasedTimestamp", streakIncreasedTimestamp);
    field("unlockedWeeklyRewards", unlockedWeeklyRewards);
    field("unlockedMonthlyRewards", unlockedMonthlyRewards);

    // Writing ends here; the repairs below are for values that have just been read.
    if (!field.isReading()) return;
    // A save can hold what no week has: keep only days of the week, and no negative streak.
    std::erase_if(unlockedWeeklyRewards, [](int index) { return index < 0 || index >= kDaysInAWeek; });
    // Nothing here gives the monthly list's length, so only negative indexes go: -1 is dropped, 40
    // stays, and code that indexes the list has to check the upper end itself.
    std::erase_if(unlockedMonthlyRewards, [](int index) { return index < 0; });
    currentStreak = std::max(currentStreak, 0);
}
