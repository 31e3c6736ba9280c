#pragma once

#include <string>

#include "engagement/objectives/ObjectiveProfile.h"

/// A task that can be set for a day: the progress event that it counts, how many it needs and what it pays.
class DailyTaskProfile : public ObjectiveProfile {
public:
    explicit DailyTaskProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    std::string description;
    /// Kept for the content's own bookkeeping.
    std::string difficulty;
    int amount;
    int rewardGems;
};
