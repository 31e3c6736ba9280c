#pragma once

#include <string>

#include "engagement/objectives/ObjectiveLevel.h"

/// One level of an achievement, with its own text and the platform achievement that it unlocks.
class AchievementLevel : public ObjectiveLevel {
public:
    explicit AchievementLevel(const engine::ValueMap& level);

    std::string description;
    /// Empty when the level unlocks no platform achievement.
    std::string googlePlayId;
};
