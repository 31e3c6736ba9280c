#pragma once

#include "store/rewards/PendingReward.h"

/// Keeps rewards between their grant and the player's tap on the gift, so that quitting in between loses nothing.
///
/// Only gems are credited here. For any other kind, the feature that granted the reward delivers it.
class PendingRewardController {
public:
    static PendingRewardController& get();

    PendingReward addPendingReward(const RewardData& reward);
    PendingReward addPendingReward(RewardType type, int amount) { return addPendingReward({type, amount}); }
    PendingReward addPendingGems(int amount) { return addPendingReward(RewardType::Gems, amount); }

    /// Does nothing when the reward has been collected already.
    void rewardPending(int rewardId);
    /// Collects what the last run left behind, and starts the ids anew.
    void rewardAllPendingRewards();

    bool hasRewardForId(int rewardId) const { return getPendingReward(rewardId) != nullptr; }
    // These two may be null, and are valid until the reward is collected.
    const PendingReward* getPendingReward(int rewardId) const;
    const PendingReward* getLastPendingReward() const;
};
