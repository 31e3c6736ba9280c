#pragma once

#include "engine/core/Ref.h"

/// Follows the player's achievements and hands out their rewards.
class AchievementController : public engine::Ref {
public:
    static AchievementController& get();

    void loadAchievements();
    bool hasUncollectedProfileAchievements() const;
    /// A custom-date challenge has reached its goal, and its reward waits.
    bool hasUncollectedCustomDateAchievements() const;
};
