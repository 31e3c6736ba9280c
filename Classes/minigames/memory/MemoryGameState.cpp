/*
 * Counts finished rewarded games and lists the fields of the saved record.
 */
#include "minigames/memory/MemoryGameState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<MemoryGameState> registration("MemoryGameState");

}  // namespace

void MemoryGameState::onGameEnded() {
    // A practice game leaves the count alone, but its stored time is still cleared, so
    // onEnterForeground has nothing to restore.
    if (!isCurrentGamePractice) ++dailyRewardedGamesFinishedCount;
    timeLeftInCurrentGameInSeconds = 0;
}

void MemoryGameState::listFields(FieldList& field) {
    field("dailyRewardedGamesFinishedCount", dailyRewardedGamesFinishedCount);
    field("lastEnterTimestamp", lastEnterTimestamp);
    field("timeLeftInCurrentGameInSeconds", timeLeftInCurrentGameInSeconds);
    field("isCurrentGamePractice", isCurrentGamePractice);
}
