#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class AnimatedGift;
class DailyRewardState;

namespace engine {
class Node;
}

/// Posted, without data, at the end of every refresh: the streak, the day or what waits may have changed.
inline constexpr std::string_view kNotificationDailyRewardRefreshed = "dailyRewardRefreshed";
/// Posted, without data, after a reward of the calendar has been collected.
inline constexpr std::string_view kNotificationDailyRewardCalendarRewardCollected =
    "dailyRewardCalendarRewardCollected";

/// Rewards the player for coming back on consecutive days, in one of two modes fixed at each game start.
///
/// In the 24-hour mode a reward of the daily list can be collected in the gem shop 86400 s after the last one, and
/// the streak is lost 86400 s later still. In the calendar mode, for players who meet the calendar's requirements,
/// the streak counts server days (UTC): the first refresh of each day raises it and unlocks that day's reward of a
/// seven-day week and, on the days that the parameters name, one of a longer monthly cycle; a missed day starts the
/// streak again and forfeits what was not collected. The calendar popup collects what waits, and opens by itself once
/// a server day.
///
/// It lives in the game state; its files are split into the streak (refreshes, days and rewards' values) and the
/// collection (gifts, reminders and the calendar popup).
class DailyRewardController : public ThreadJobScheduler, public engine::Ref {
public:
    static DailyRewardController& get();
    static const engine::ValueMap& getCalendarParameters();

    /// Binds the state, and chooses the mode for this game state.
    void onGameStarted();
    /// At every UI refresh; a refresh of a game start tells the server nothing of a new day.
    void refresh(bool atGameStart);
    void refreshOld(double now);
    void refreshCalendar(double now, bool atGameStart);
    void increaseStreak(double now);

    bool isCalendarMode() const { return calendarMode; }
    /// Whether the streak day begins a new cycle of that many days.
    static bool isRewardCycleFinished(int streakDay, int cycleLength);
    bool canCollectReward() const;
    int getCurrentStreak() const;
    /// The streak day that a reward is shown for.
    int getCurrentDay() const;
    /// 0 before the game has started; never negative, and in the calendar mode the time to the next UTC midnight.
    double getRemainingTimeUntilNewDailyReward() const;

    /// The daily list's entry for a streak day: past the list's end, the last one.
    int getDailyRewardIndexForDay(int day) const;
    int getDailyRewardAmount(int index) const;
    int getWeeklyRewardAmount(int index) const;
    /// The gems that a video adds to the reward of a streak day.
    int getDailyRewardAdBonus(int day) const;
    static int getWeeklyCycleDuration();
    /// Days of the monthly cycle; 0 leaves the monthly rewards out.
    static int getMonthlyCycleDuration();
    static int getMonthlyRewardsCount();
    static engine::ValueMap getMonthlyRewardMap(int index);
    static int getMonthlyRewardDayThreshold(int index);
    /// The monthly reward that unlocks on a streak day, if any.
    static std::optional<int> getMonthlyRewardIndexForDay(int streakDay);
    /// The first monthly reward whose day is not before a day of the cycle; the last past the end, 0 for none.
    static int getUpcomingMonthlyRewardIndexForDay(int cycleDay);
    /// What the newest waiting reward is worth, the week's before the month's.
    std::optional<int> getCalendarLastUncollectedRewardAmount() const;

    /// The 24-hour mode's reward, from the gem shop.
    void collectDailyReward();
    void collectWeeklyReward(int index, std::function<void()> onClose);
    /// The gift starts out where `source` is drawn.
    void collectMonthlyReward(int index, std::function<void()> onClose, const engine::Node& source);
    void onCalendarRewardCollected(int index, bool isMonthly);
    /// Badges the shop tab, and in the 24-hour mode queues a banner for paying players, when a reward waits.
    void checkNotificationAndNotificator();
    /// Shows the calendar at most once a server day, over the main menu, and says whether it did.
    bool tryToShowCalendarPopup(std::function<void()> onClose);
    void showCalendarPopup(std::function<void()> onClose, bool forced);

    /// A reward waits, so the shop tab should wear its badge. The footer clears it when the shop is shown.
    bool shopNotificatorDue = false;

private:
    void scheduleRefresh(double serverTime, std::function<void()> job);
    /// Today's reward of the week may grow by a video.
    static void offerVideo(AnimatedGift& gift);

    DailyRewardState* state = nullptr;
    /// The 24-hour mode's banner was queued since the last collection.
    bool collectableBannerShown = false;
    bool calendarMode = false;
};
