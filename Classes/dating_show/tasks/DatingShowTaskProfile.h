#pragma once

#include <string>

#include "engagement/objectives/ObjectiveProfile.h"

/// A task that the dating show sets the player: a count of progress events, paid in gems once it is reached. Its
/// description is not translated.
class DatingShowTaskProfile : public ObjectiveProfile {
public:
    explicit DatingShowTaskProfile(const engine::ValueMap& record);

    std::string description;
    int amount;
    int rewardGems;
};
