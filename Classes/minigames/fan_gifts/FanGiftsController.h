#pragma once

#include <optional>

#include "engine/core/Ref.h"

enum class MenuOpenCause;
enum class RewardType;

/// Runs the fan gifts: a card game of pressing one's luck for gems and tickets.
class FanGiftsController : public engine::Ref {
public:
    static FanGiftsController& get();

    void importParameters();
    void onEnterForeground();

    /// Records the winnings of an unfinished game, in case the app does not come back.
    void updateUnclaimedRewards();
    /// Grants those winnings. `exitTime` is -1 when no exit was recorded.
    void claimUnclaimedRewards(double exitTime);
    /// Opens the game once after it has been unlocked, and says whether it did.
    bool firstTimeUnlockOpenFeature(bool atGameStart);
    void showFanGiftsEnterWhenReady(std::optional<MenuOpenCause> cause, bool queued, bool startGame);
    /// Whether a reward of this kind is presented as a love letter.
    bool isLoveLetterReward(RewardType type) const;

    bool isGameInProgress() const;

    bool isFeatureUnlocked() const;
    bool isFGCardInCurrentBatch() const;
    void onFanGiftsCardSwipedRight();

    void onLovePointsCollected(int points);
};
