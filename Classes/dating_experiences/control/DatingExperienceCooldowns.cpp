/*
 * Works out a chapter's remaining wait, its skip price and the minutes to show, from arguments
 * alone.
 */
#include "dating_experiences/control/DatingExperienceCooldowns.h"

#include <algorithm>
#include <cmath>

#include "Base/util/NumberHelpers.h"

namespace dating_experience_cooldowns {

const UnlockPriceSegment* findCurrentSegment(const std::vector<UnlockPriceSegment>& segments, double secondsLeft) {
    // With thresholds 7200, 3600 and 0, a wait of 3600 gives the last.
    const auto found = std::ranges::find_if(
        segments, [&](const UnlockPriceSegment& segment) { return segment.thresholdSeconds < secondsLeft; });
    return found == segments.end() ? nullptr : &*found;
}

double secondsUntilUnlock(double delay, double since, double now) {
    return std::max(delay + since - now, 0.0);
}

std::optional<int> remainingMinutes(double secondsLeft) {
    if (secondsLeft <= 0) return std::nullopt;
    // 90 seconds give 2; 20 seconds give 0, not empty.
    return truncateToInt(std::round(secondsLeft / 60));
}

}  // namespace dating_experience_cooldowns
