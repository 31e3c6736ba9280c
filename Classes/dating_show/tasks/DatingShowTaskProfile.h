#pragma once

#include <string>

#include "engagement/objectives/ObjectiveProfile.h"

/// A task that the dating show sets the player: a count of progress events, paid in gems once it is reached. Its
/// description comes translated into the player's language, as the other tables' texts do.
class DatingShowTaskProfile : public ObjectiveProfile {
public:
    explicit DatingShowTaskProfile(const engine::ValueMap& record);

    void setLocalizedText(const engine::ValueMap& entry) override;

    std::string description;
    int amount;
    int rewardGems;
};
