#pragma once

#include "engine/core/Ref.h"

enum class RewardVideoPlacement;

/// Decides which segment's ad settings apply to the player.
class AdSegmentationController : public engine::Ref {
public:
    static AdSegmentationController& get();

    void onEnterForeground();
    /// Chooses the segment anew, as when the install's attribution has arrived.
    void forceUserSegmentReset();

    int getVideoRewardsRemainingCount(RewardVideoPlacement placement) const;
    /// What a video in the shop pays.
    int getVideoGemsReward() const;
};
