#pragma once

#include <functional>

#include "store/rewards/RewardData.h"

/// A reward that has been granted but not yet collected. Copies are cheap, and all of them collect it only once.
struct PendingReward : Saved<> {
    PendingReward() = default;
    PendingReward(const RewardData& data, int id) : reward(data), rewardId(id) {}

    /// True until it is collected.
    bool canBeRewarded() const;
    /// What a gift popup runs when the player collects.
    std::function<void()> getCallback() const;

    void listFields(FieldList& field) override;

    RewardData reward;
    int rewardId = 0;
};
