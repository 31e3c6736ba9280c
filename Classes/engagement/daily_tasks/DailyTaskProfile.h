#pragma once

#include "engagement/objectives/ObjectiveProfile.h"

/// A task that can be set for a day.
class DailyTaskProfile : public ObjectiveProfile {
public:
    explicit DailyTaskProfile(const engine::ValueMap& record) : ObjectiveProfile(record) {}
};
