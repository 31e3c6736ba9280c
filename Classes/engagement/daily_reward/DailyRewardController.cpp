// The streak: refreshes, the change of day, and what the lists say each day is worth.

#include "engagement/daily_reward/DailyRewardController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/events/ProgressEvents.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSPlayer.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/daily_reward/DailyRewardState.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr std::string_view kRefreshJob = "dailyGemsRewardRefresh";
constexpr int kDaysInAWeek = 7;

const ValueVector& dailyList() {
    return AdSegmentationController::get().dailyRewards;
}

const ValueVector& weeklyList() {
    return AdSegmentationController::get().weeklyRewards;
}

const ValueVector& monthlyList() {
    return valueVectorForKey(DailyRewardController::getCalendarParameters(), "monthlyRewards");
}

// An index out of range, or an entry that is not a map, yields a shared empty map, so the getters
// need no range checks of their own. It is static because a reference to it is returned.
const ValueMap& entry(const ValueVector& list, int index) {
    static const ValueMap kNone;
    return index >= 0 && index < std::ssize(list) && list[index].isMap() ? list[index].asValueMap() : kNone;
}

/// The day of the monthly cycle on a streak day, from 1; 0 without a streak or a cycle.
int monthlyCycleDay(int streakDay) {
    const int length = DailyRewardController::getMonthlyCycleDuration();
    return streakDay < 1 || length < 1 ? 0 : (streakDay - 1) % length + 1;
}

}  // namespace

const ValueMap& DailyRewardController::getCalendarParameters() {
    return Parameters::get().getSection("dailyRewardsCalendar");
}

// Has to run before a refresh or a collection, which use the state pointer unchecked. The mode is
// decided here alone and then stays the same until the next call.
void DailyRewardController::onGameStarted() {
    state = &DailyRewardState::get();
    calendarMode = RequirementsChecker::get().checkIfSatisfied(valueMapForKey(getCalendarParameters(), "requirements"));
}

void DailyRewardController::refresh(bool atGameStart) {
    const double now = QRSTime::currentTimeServer();
    calendarMode ? refreshCalendar(now, atGameStart) : refreshOld(now);
}

// With the last collection at T, nothing is due before T + 86400, the reward waits until T +
// 172800, and from then on the streak is 0. Each of the first two spans schedules a run at its own
// end, where the comparison with < already puts the time into the next span. The last needs no
// job, since a reward stays collectable until it is taken.
void DailyRewardController::refreshOld(double now) {
    unscheduleAllThreadJobs();
    const double collectable = state->streakIncreasedTimestamp + kSecondsPerDay;
    if (now < collectable) {
        scheduleRefresh(collectable, [this] { refreshOld(QRSTime::currentTimeServer()); });
    } else if (now < collectable + kSecondsPerDay) {
        scheduleRefresh(collectable + kSecondsPerDay, [this] { refreshOld(QRSTime::currentTimeServer()); });
    } else {
        state->currentStreak = 0;
    }
    checkNotificationAndNotificator();
    postNotification(kNotificationDailyRewardRefreshed);
}

void DailyRewardController::refreshCalendar(double now, bool atGameStart) {
    // Drops the job of an earlier refresh, so that calls from the UI do not pile up timers beside
    // the one set below.
    unscheduleAllThreadJobs();
    if (!isSameServerDay(state->streakIncreasedTimestamp, now)) {
        // Also a player who never had a streak.
        if (!isSameServerDay(state->streakIncreasedTimestamp + kSecondsPerDay, now)) state->resetStreakAndRewards();

        // The day about to begin. Finished cycles must be cleared before increaseStreak, or the
        // clearing would take away the reward that it unlocks for today. After streak 7, day 8
        // empties the week and index 0 is then unlocked.
        const int entered = state->currentStreak + 1;
        if (isRewardCycleFinished(entered, kDaysInAWeek)) {
            state->unlockedWeeklyRewards.clear();
            // Falls to false when the clearing left nothing waiting, so that the check below can
            // badge the shop tab anew for today's reward.
            shopNotificatorDue = state->hasAnyUncollectedRewards();
        }
        if (isRewardCycleFinished(entered, getMonthlyCycleDuration())) {
            state->unlockedMonthlyRewards.clear();
            shopNotificatorDue = state->hasAnyUncollectedRewards();
        }
        increaseStreak(now);
        if (!atGameStart) QRSPlayer::get().calendarStreakUpdated(now);
    }
    checkNotificationAndNotificator();
    // The job passes false, so a midnight passed during play is reported to the server, unlike the
    // one found at game start.
    scheduleRefresh(nextServerMidnight(now), [this] { refreshCalendar(QRSTime::currentTimeServer(), false); });
    postNotification(kNotificationDailyRewardRefreshed);
}

void DailyRewardController::scheduleRefresh(double serverTime, std::function<void()> job) {
    scheduleThreadJob(kRefreshJob, std::move(job), serverTime);
}

void DailyRewardController::increaseStreak(double now) {
    const int old = state->currentStreak;
    state->streakIncreasedTimestamp = now;
    state->currentStreak = old + 1;
    state->highestStreak = std::max(state->highestStreak, old + 1);

    if (calendarMode) {
        // The old streak is the zero-based number of the new day: going from 9 to 10 unlocks 9 % 7
        // = 2, the index that the popup works out as today.
        state->unlockedWeeklyRewards.insert(old % kDaysInAWeek);
        if (const std::optional<int> monthly = getMonthlyRewardIndexForDay(state->currentStreak)) {
            state->unlockedMonthlyRewards.insert(*monthly);
            AnalyticsController::milestoneReached("DailyReward", *monthly + 1, state->currentStreak);
        }
    }
    sendEventNotification("dailyLoginStreakIncreased", state->currentStreak, {}, kNoNumberFilter,
                          /*setValueIfLarger=*/true);
}

// True on the first day after a full cycle, not on its last: for 7 days that is day 8, 15 and so
// on. Day 1 follows no cycle, and a length of 0 means there is none.
bool DailyRewardController::isRewardCycleFinished(int streakDay, int cycleLength) {
    return cycleLength > 0 && streakDay > 1 && (streakDay - 1) % cycleLength == 0;
}

bool DailyRewardController::canCollectReward() const {
    if (calendarMode) return state->hasAnyUncollectedRewards();
    return QRSTime::currentTimeServer() >= state->streakIncreasedTimestamp + kSecondsPerDay;
}

int DailyRewardController::getCurrentStreak() const {
    return state->currentStreak;
}

int DailyRewardController::getCurrentDay() const {
    if (calendarMode) return state->currentStreak;
    // In the 24-hour mode the streak rises only on collecting, so a reward that is due belongs to
    // the next day: streak 4 shows day 5. In the calendar mode the refresh has already counted
    // today.
    const bool due = QRSTime::currentTimeServer() >= state->streakIncreasedTimestamp + kSecondsPerDay;
    return state->currentStreak + (due ? 1 : 0);
}

double DailyRewardController::getRemainingTimeUntilNewDailyReward() const {
    if (!state) return 0;
    const double now = QRSTime::currentTimeServer();
    if (calendarMode) return kSecondsPerDay - secondsInDayFromTimestampUTC(static_cast<std::int64_t>(now));
    return std::max(state->streakIncreasedTimestamp + kSecondsPerDay - now, 0.0);
}

// Seven entries turn day 3 into index 2 and day 12 into index 6. An empty list gives 0, for which
// entry() then finds the empty map.
int DailyRewardController::getDailyRewardIndexForDay(int day) const {
    if (day < 1) return 0;
    return std::max(std::min(day, static_cast<int>(std::ssize(dailyList()))) - 1, 0);
}

int DailyRewardController::getDailyRewardAmount(int index) const {
    return intForKey(entry(dailyList(), index), "amount");
}

int DailyRewardController::getWeeklyRewardAmount(int index) const {
    return intForKey(entry(weeklyList(), index), "amount");
}

int DailyRewardController::getDailyRewardAdBonus(int day) const {
    // The week's list starts over, so day 10 reads index 2, whereas the daily list below stays at
    // its last entry.
    if (calendarMode) return day < 1 ? 0 : intForKey(entry(weeklyList(), (day - 1) % kDaysInAWeek), "adBonusAmount");
    return intForKey(entry(dailyList(), getDailyRewardIndexForDay(day)), "adBonusAmount");
}

int DailyRewardController::getWeeklyCycleDuration() {
    return kDaysInAWeek;
}

int DailyRewardController::getMonthlyCycleDuration() {
    return std::max(intForKey(getCalendarParameters(), "monthlyCycleDuration"), 0);
}

int DailyRewardController::getMonthlyRewardsCount() {
    return static_cast<int>(std::ssize(monthlyList()));
}

ValueMap DailyRewardController::getMonthlyRewardMap(int index) {
    return entry(monthlyList(), index);
}

int DailyRewardController::getMonthlyRewardDayThreshold(int index) {
    return intForKey(entry(monthlyList(), index), "day");
}

// Only an exact day matches, after the streak day has been folded into the cycle: in one of 28
// days, streak day 38 looks for a reward on day 10. If two entries name the same day, the first is
// taken.
std::optional<int> DailyRewardController::getMonthlyRewardIndexForDay(int streakDay) {
    const int day = monthlyCycleDay(streakDay);
    if (day == 0) return std::nullopt;
    for (int index = 0; index < getMonthlyRewardsCount(); ++index) {
        if (getMonthlyRewardDayThreshold(index) == day) return index;
    }
    return std::nullopt;
}

// Past the last reward's day the bar stays at the last cell rather than falling back to the first.
int DailyRewardController::getUpcomingMonthlyRewardIndexForDay(int cycleDay) {
    const int count = getMonthlyRewardsCount();
    // Takes the first match, so the list has to be in ascending order of day for it to be the
    // nearest reward.
    for (int index = 0; index < count; ++index) {
        if (getMonthlyRewardDayThreshold(index) >= cycleDay) return index;
    }
    return std::max(count - 1, 0);
}

std::optional<int> DailyRewardController::getCalendarLastUncollectedRewardAmount() const {
    // The sets are ordered and the week unlocks its indices in ascending order, so the last
    // element is the latest day still waiting.
    if (!state->unlockedWeeklyRewards.empty()) return getWeeklyRewardAmount(*state->unlockedWeeklyRewards.rbegin());
    if (!state->unlockedMonthlyRewards.empty()) {
        return intForKey(getMonthlyRewardMap(*state->unlockedMonthlyRewards.rbegin()), "amount");
    }
    return std::nullopt;
}
