#pragma once

#include <functional>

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
};
