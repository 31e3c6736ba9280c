#pragma once

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The memory game's part of the saved game: how many rewarded games the player has finished today, when the day was
/// last checked, and what is left of a game that the app was taken away from.
class MemoryGameState : public Saved<engine::Ref> {
public:
    static MemoryGameState& get();

    /// Counts a rewarded game, won or lost, and forgets the time that was left of it.
    void onGameEnded();

    void listFields(FieldList& field) override;

    int dailyRewardedGamesFinishedCount = 0;
    /// Server time of the last daily check or reset; 0 before the first.
    double lastEnterTimestamp = 0;
    /// Seconds left in a game that was paused by a focus loss or the background; 0 when none.
    double timeLeftInCurrentGameInSeconds = 0;
    bool isCurrentGamePractice = false;
};
