#pragma once

#include "engagement/objectives/ObjectiveProfile.h"

/// A task that the dating show sets the player.
class DatingShowTaskProfile : public ObjectiveProfile {
public:
    explicit DatingShowTaskProfile(const engine::ValueMap& record) : ObjectiveProfile(record) {}
};
