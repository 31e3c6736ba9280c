#pragma once

#include <string>

#include "engagement/achievements/AchievementLevel.h"
#include "engagement/objectives/ObjectiveWithLevels.h"

/// Regular achievements have several levels and three stars; a hidden one has one level and keeps its text secret
/// until it is reached; the custom dates' challenges count here but are shown by the custom dates alone.
enum class AchievementType { Regular = 0, Hidden = 1, CustomDate = 2 };

/// An achievement as the content describes it.
class AchievementProfile : public ObjectiveWithLevelsProfile<AchievementLevel> {
public:
    explicit AchievementProfile(const engine::ValueMap& record);

    /// Takes "description", and "levelsDescription" for the levels' texts.
    void setLocalizedText(const engine::ValueMap& entry) override;

    /// The platform achievement of the level; empty past the last level.
    std::string getStoreAchievementId(int level) const;
    /// "regular", "hidden" or "custom date": the filter of "traitCollected".
    std::string getAchievementTypeString() const;

    /// A disabled achievement is ignored everywhere.
    bool enabled;
    /// The trait that its last level grants; an id without a trait grants nothing.
    int rewardTraitId;
    std::string description;
    std::string iconName;
    AchievementType achievementType;
};
