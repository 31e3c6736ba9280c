#pragma once

#include "engine/core/Value.h"

/// One step of a levelled objective: the count that completes it and the gems that it pays.
class ObjectiveLevel {
public:
    explicit ObjectiveLevel(const engine::ValueMap& level);
    virtual ~ObjectiveLevel() = default;

    int rewardGems;
    int amount;
};
