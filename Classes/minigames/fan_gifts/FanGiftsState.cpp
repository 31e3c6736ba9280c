/*
 * Keeps the next start time in step with the end time: setters and loading both lead to
 * setNextGameStartTime, so change the end time through setFanGiftsEndTime.
 */
#include "minigames/fan_gifts/FanGiftsState.h"

#include "Base/content/Parameters.h"
#include "Base/saving/FieldList.h"
#include "Base/values/ValueAccessors.h"

namespace {

const FactoryRegister<FanGiftsState> registration("FanGiftsState");

}  // namespace

double FanGiftsState::setNextGameStartTime() {
    const double cooldown = doubleForKey(Parameters::get().getSection("fanGifts"), "cooldownTime");
    // An end at 5000 with a cooldown of 3600 gives 8600; without an end there is no wait.
    nextGameStartTime = fanGiftsEndTime == 0 ? 0 : fanGiftsEndTime + cooldown;
    return nextGameStartTime;
}

void FanGiftsState::setFanGiftsEndTime(double time) {
    fanGiftsEndTime = time;
    setNextGameStartTime();
}

void FanGiftsState::endActiveGame(double time) {
    ++gamesPlayed;
    setFanGiftsEndTime(time);
    unclaimedRewards.clear();
}

void FanGiftsState::updateUnclaimedFanGiftRewards(const std::vector<RewardData>& rewards, int level, double time) {
    // Skips the copy when the caller passes this very list.
    if (&rewards != &unclaimedRewards) unclaimedRewards = rewards;
    activeGameLevel = level;
    setFanGiftsEndTime(time);
}

void FanGiftsState::listFields(FieldList& field) {
    field("unclaimedRewards", unclaimedRewards);
    field("activeGameLevel", activeGameLevel);
    field("gamesPlayed", gamesPlayed);
    field("fanGiftsEndTime", fanGiftsEndTime);
    field("lovePointsCollected", lovePointsCollected);
    // Must follow the reading of fanGiftsEndTime, from which the unsaved start time is derived.
    if (field.isReading()) setNextGameStartTime();
}
