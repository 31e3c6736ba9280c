/*
 * Takes the jackpot card count from the game's reward list, so removing that reward resets it.
 */
#include "minigames/fan_gifts/FanGiftsGameState.h"

#include "store/rewards/RewardHelper.h"

int FanGiftsGameState::getCurrentJackpotCards() const {
    return RewardHelper::getRewardAmountFromVector(rewards, RewardType::JackpotCard);
}
