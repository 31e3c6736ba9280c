#pragma once

#include <optional>
#include <vector>

/// The skip price while a chapter's wait is still longer than the threshold.
struct UnlockPriceSegment {
    int thresholdSeconds = 0;
    int gemCost = 0;
};

/// The rules of a chapter's wait and its price, with no state of their own.
namespace dating_experience_cooldowns {

/// The first segment, in the list's order, whose threshold is strictly below the wait; null when none is. So the list
/// is meant to run from the longest threshold down, ending at 0.
const UnlockPriceSegment* findCurrentSegment(const std::vector<UnlockPriceSegment>& segments, double secondsLeft);

/// What is left of a wait of `delay` seconds from `since`, never below 0.
double secondsUntilUnlock(double delay, double since, double now);

/// Rounded to the nearest minute, halves up; empty when nothing is left.
std::optional<int> remainingMinutes(double secondsLeft);

}  // namespace dating_experience_cooldowns
