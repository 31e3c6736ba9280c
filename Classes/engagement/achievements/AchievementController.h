#pragma once

#include "engine/core/Ref.h"

class Achievement;

/// The badges of the player's profile should look again at what waits to be collected. Carries nothing.
inline constexpr std::string_view kNotificationPlayerProfileMenuNotificatorUpdated =
    "playerProfileMenuNotificatorUpdated";

/// Follows the player's achievements and hands out their rewards.
///
/// At game start every unfinished achievement starts counting. A level reached waits in the UI save's uncollected
/// list until the player collects it on the achievements screen, which pays its gems through a gift popup, moves the
/// achievement on and tells the server. The custom dates' challenges count here too, without banner or badge.
class AchievementController : public engine::Ref {
public:
    static AchievementController& get();

    /// Once, at game start.
    void loadAchievements();
    /// Notes a level reached, for the reminder and the badges.
    void achievementLevelCompleted(Achievement* achievement);
    /// Pays the waiting level and moves on. True when a gift popup shows the gems; false also when there was
    /// nothing to collect, and then nothing happens.
    bool collectReward(Achievement* achievement);

    bool hasUncollectedProfileAchievements() const;
    /// A custom-date challenge has reached its goal, and its reward waits.
    bool hasUncollectedCustomDateAchievements() const;

    /// The levels that the player has collected, as counted since the game loaded.
    int collectedLevelsCount = 0;
};
