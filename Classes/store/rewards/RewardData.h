#pragma once

#include "Base/saving/Saved.h"
#include "store/rewards/RewardType.h"

/// An amount of one kind of reward.
struct RewardData : Saved<> {
    RewardData() = default;
    RewardData(RewardType rewardType, int rewardAmount) : type(rewardType), amount(rewardAmount) {}

    void listFields(FieldList& field) override;

    RewardType type = RewardType::Gems;
    int amount = 0;
};
