/*
 * Adds a level's text and platform achievement id to what ObjectiveLevel reads.
 */
#include "engagement/achievements/AchievementLevel.h"

#include "Base/values/ValueAccessors.h"

AchievementLevel::AchievementLevel(const engine::ValueMap& level)
    : ObjectiveLevel(level),
      description(stringForKey(level, "description")),
      googlePlayId(stringForKey(level, "googlePlayId")) {}
