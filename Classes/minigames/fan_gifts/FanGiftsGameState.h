#pragma once

#include <set>
#include <vector>

#include "store/rewards/RewardData.h"

/// One running fan-gifts game, in memory only: its level, what it has collected, its jackpot and its continues. A
/// reload loses it; only what `FanGiftsState` recorded as unclaimed remains.
struct FanGiftsGameState {
    explicit FanGiftsGameState(int number) : gameNumber(number) {}

    /// Jackpot cards held now.
    int getCurrentJackpotCards() const;
    /// Three for every jackpot already collected, and those held now.
    int getTotalJackpotCards() const { return jackpotsWon * 3 + getCurrentJackpotCards(); }
    bool isUnavailableReward(RewardType type) const { return unavailableRewards.contains(type); }
    void addUnavailableReward(RewardType type) { unavailableRewards.insert(type); }

    /// 1 while the fail card is open and the game waits for a paid continue or a give-up.
    int failCardOpen = 0;
    /// One entry per kind; amounts of a kind are summed.
    std::vector<RewardData> rewards;
    RewardData lastReward{RewardType::Gems, 0};
    /// Kinds that reached their cap in this game.
    std::set<RewardType> unavailableRewards;
    int gameNumber = 0;
    int level = 1;
    int continues = 0;
    int gemsSpentOnContinues = 0;
    int lastOpenedCardIndex = 0;
    int jackpotAmount = 0;
    int jackpotsWon = 0;
};
