#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"

/// Counts the player's streak of days and offers its rewards.
class DailyRewardController : public engine::Ref {
public:
    static DailyRewardController& get();

    void onGameStarted();
    void refresh(bool atGameStart);
    /// Shows the calendar at most once a day, and says whether it did.
    bool tryToShowCalendarPopup(std::function<void()> onClose);

    /// A reward waits, so the shop tab should wear its badge.
    bool shopNotificatorDue = false;

    bool isCalendarMode() const;
    bool canCollectReward() const;
    double getRemainingTimeUntilNewDailyReward() const;
    int getCurrentDay() const;
    int getCurrentStreak() const;
    int getDailyRewardIndexForDay(int day) const;
    int getDailyRewardAmount(int index) const;
    /// The gems that a video adds to the reward of a streak day.
    int getDailyRewardAdBonus(int day) const;
    std::optional<int> getCalendarLastUncollectedRewardAmount() const;
    void collectDailyReward();
    void showCalendarPopup(std::function<void()> onClose, bool forced);
};
