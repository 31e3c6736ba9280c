/*
 * Keeps granted rewards in PlayerState under rising ids until they are collected. Collecting takes
 * the entry out first and credits it afterwards, so a reward cannot be paid twice even if
 * crediting leads back here.
 */
#include "store/rewards/PendingRewardController.h"

#include <utility>

#include "shell/state/PlayerState.h"

namespace {

// A reward is always taken off the list first: crediting posts an event, whose observers may try to collect it again.
void credit(const RewardData& reward) {
    if (reward.type == RewardType::Gems) PlayerState::get().awardPlayerGems(reward.amount);
}

}  // namespace

PendingReward PendingRewardController::addPendingReward(const RewardData& reward) {
    PlayerState& player = PlayerState::get();
    // The ids rise with each grant, which is what lets getLastPendingReward take the highest one
    // as the newest.
    const int id = player.nextPendingRewardId++;
    return player.pendingRewards[id] = {reward, id};
}

void PendingRewardController::rewardPending(int rewardId) {
    // extract() removes the entry but keeps its reward alive in the handle while it is credited.
    // An id that is not listed gives an empty handle.
    if (const auto entry = PlayerState::get().pendingRewards.extract(rewardId)) credit(entry.mapped().reward);
}

void PendingRewardController::rewardAllPendingRewards() {
    PlayerState& player = PlayerState::get();
    player.nextPendingRewardId = 1;
    // The list is emptied and the ids restarted before the first credit. A reward granted by an
    // observer meanwhile gets id 1 in the new list, and is not touched by this loop.
    for (const auto& [id, pending] : std::exchange(player.pendingRewards, {})) credit(pending.reward);
}

const PendingReward* PendingRewardController::getPendingReward(int rewardId) const {
    const auto& rewards = PlayerState::get().pendingRewards;
    const auto found = rewards.find(rewardId);
    return found == rewards.end() ? nullptr : &found->second;
}

const PendingReward* PendingRewardController::getLastPendingReward() const {
    const auto& rewards = PlayerState::get().pendingRewards;
    return rewards.empty() ? nullptr : &rewards.rbegin()->second;
}
