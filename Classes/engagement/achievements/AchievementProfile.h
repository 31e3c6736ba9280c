#pragma once

#include "engagement/objectives/ObjectiveProfile.h"

enum class AchievementType { Regular = 0, Hidden = 1, CustomDate = 2 };

/// An achievement as the content describes it.
class AchievementProfile : public ObjectiveProfile {
public:
    explicit AchievementProfile(const engine::ValueMap& record);

    /// A disabled achievement is ignored everywhere.
    bool enabled;
    /// The trait that its last level grants.
    int rewardTraitId;
    AchievementType achievementType;
};
