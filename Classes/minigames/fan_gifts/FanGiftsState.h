#pragma once

#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"
#include "store/rewards/RewardData.h"

/// The fan gifts' part of the saved game: the games finished, the end of the last one (which starts the cooldown), the
/// love points counted towards the unlock, and the rewards of a game that the app left before they were collected.
class FanGiftsState : public Saved<engine::Ref> {
public:
    static FanGiftsState& get();

    /// `nextGameStartTime` from the end time and the cooldown; returns it.
    double setNextGameStartTime();
    void setFanGiftsEndTime(double time);
    /// Counts a game that has ended at that time, and forgets its unclaimed rewards.
    void endActiveGame(double time);
    /// Records the rewards of a running game, in case the app does not come back to it.
    void updateUnclaimedFanGiftRewards(const std::vector<RewardData>& rewards, int level, double time);
    bool isFirstGame() const { return gamesPlayed == 0; }
    int getGamesPlayed() const { return gamesPlayed; }

    void listFields(FieldList& field) override;

    int gamesPlayed = 0;
    std::vector<RewardData> unclaimedRewards;
    int activeGameLevel = 0;
    /// Server time; 0 means never.
    double fanGiftsEndTime = 0;
    /// Not saved: 0 when there is no end time, else the end time plus the cooldown.
    double nextGameStartTime = 0;
    int lovePointsCollected = 0;
};
