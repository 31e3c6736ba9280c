#pragma once

#include <set>

#include "Base/saving/Saved.h"

/// The player's streak of days at the daily login reward, and the calendar's rewards that are unlocked and not yet
/// collected. Part of the player's saved state; times are server seconds.
class DailyRewardState : public Saved<> {
public:
    static DailyRewardState& get();

    /// Drops the streak and everything that waits, as after a missed day. The highest streak and the time of the
    /// last raise stay.
    void resetStreakAndRewards();
    bool hasAnyUncollectedRewards() const { return !unlockedWeeklyRewards.empty() || !unlockedMonthlyRewards.empty(); }

    void listFields(FieldList& field) override;

    /// Days in the current streak; 0 for none.
    int currentStreak = 0;
    int highestStreak = 0;
    /// 0 until the first raise.
    double streakIncreasedTimestamp = 0;
    /// Indexes of the week's list, 0 to 6.
    std::set<int> unlockedWeeklyRewards;
    /// Indexes of the monthly list.
    std::set<int> unlockedMonthlyRewards;
};
