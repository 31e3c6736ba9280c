#pragma once

#include <string>
#include <vector>

#include "Base/content/LocalizedProfile.h"

/// One step of a relationship.
class IntimacyLevel {
public:
    explicit IntimacyLevel(const engine::ValueMap& record);

    /// Paid when the level is completed.
    int gemRewardAmount;
    std::string iconName;
    std::string bigIconName;
    // The bar's picture in each place that shows a love meter.
    std::string conversationEndProgressIconName;
    std::string chatProgressIconName;
    std::string npcProgressIconName;
    std::string textingProgressIconName;
    /// The relationship status that the level brings; empty for a plain level.
    std::string levelUpName;
    /// The love points that fill the level.
    int maxPoints;
};

/// The intimacy levels that a relationship passes through. There is at least one.
class LoveMeterProfile : public LocalizedProfile {
public:
    explicit LoveMeterProfile(const engine::ValueMap& record);

    /// The nearest level for an index out of range.
    const IntimacyLevel& getIntimacyLevel(int index) const;
    const IntimacyLevel& getIntimacyLevelForPoints(int total) const;
    /// How many levels that total completes, which may be all of them.
    int getIntimacyLevelIndexForPoints(int total) const;
    /// The last level that is a status; 0 when none is.
    int getLastIntimacyStatusIndex() const;

    void setLocalizedText(const engine::ValueMap& entry) override;

    std::vector<IntimacyLevel> intimacyLevels;
};
