/*
 * Links a reward's copies to the controller's list by id alone. The list, not the copy, knows
 * whether the reward is still to be collected, so all copies agree.
 */
#include "store/rewards/PendingReward.h"

#include "Base/saving/FieldList.h"
#include "store/rewards/PendingRewardController.h"

const FactoryRegister<PendingReward> registration("PendingReward");

bool PendingReward::canBeRewarded() const {
    return PendingRewardController::get().hasRewardForId(rewardId);
}

std::function<void()> PendingReward::getCallback() const {
    // Captures the id by value, so the callback outlives this copy. A second run finds nothing
    // under the id and does nothing.
    return [id = rewardId] { PendingRewardController::get().rewardPending(id); };
}

void PendingReward::listFields(FieldList& field) {
    // A record that names no kind must not pay out as gems.
    if (field.isReading()) reward = {RewardType::None, 0};
    field("rewardId", rewardId);
    reward.listFields(field);
}
