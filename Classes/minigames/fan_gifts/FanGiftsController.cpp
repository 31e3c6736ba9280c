/*
 * Reads the gift types from the parameters and handles the wait between games. Remaining time is
 * the next start time in FanGiftsState minus the server's time, and both the free play and the
 * price follow from it. A scheduled job announces the end of the wait; skipping the wait cancels
 * it.
 */
#include "minigames/fan_gifts/FanGiftsController.h"

#include "Base/content/Parameters.h"
#include "Base/events/SystemEvents.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "platform/notifications/InGameNotificationController.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

constexpr std::string_view kWaitingTimeJob = "waitingTimeExpired";

}  // namespace

FanGiftsController::FanGiftsController() {
    addObserver(kNotificationGameStarted, &FanGiftsController::onGameStartedEvent);
}
FanGiftsController::~FanGiftsController() = default;

const ValueMap& FanGiftsController::getParameters() {
    return Parameters::get().getSection("fanGifts");
}

void FanGiftsController::importParameters() {
    const ValueMap& parameters = getParameters();
    // Cleared first, because a second import would otherwise append the wallet order again.
    fragmentedGiftTypes.clear();
    walletRewardsOrder.clear();
    for (const Value& name : valueVectorForKey(parameters, "fragmentedGiftTypes"))
        fragmentedGiftTypes.insert(getTypeForName(name.asString()));
    for (const Value& name : valueVectorForKey(parameters, "walletRewardsOrder"))
        walletRewardsOrder.push_back(getTypeForName(name.asString()));
    setPossibleRewards();
}

void FanGiftsController::onEnterForeground() {
    // Armed only while the start still lies ahead, so a wait that is already over is not announced
    // on return.
    if (FanGiftsState::get().nextGameStartTime - QRSTime::currentTimeServer() > 0) scheduleWaitingTimeExpired();
}

// One job at a time: every refresh and every end of a game arms it again.
void FanGiftsController::scheduleWaitingTimeExpired() {
    unscheduleThreadJob(kWaitingTimeJob);
    scheduleThreadJob(
        kWaitingTimeJob, [this] { waitingTimeExpired(); }, FanGiftsState::get().nextGameStartTime);
}

void FanGiftsController::waitingTimeExpired() {
    InGameNotificationController::get().onFanGiftsAvailable();
}

double FanGiftsController::getRemainingWaitingTime() const {
    return FanGiftsState::get().nextGameStartTime - QRSTime::currentTimeServer();
}

bool FanGiftsController::isFreePlayAvailable() const {
    // Strictly below zero: at exactly 0 the start still costs gems, in step with
    // getGameStartPrice.
    return getRemainingWaitingTime() < 0;
}

std::pair<int, int> FanGiftsController::getGameStartPrice() const {
    const int fixed = intForKey(getParameters(), "skipTimerCost");
    // With a cost of 20 this gives {20, 20} while the wait lasts and {20, 0} afterwards.
    return {fixed, getRemainingWaitingTime() >= 0 ? fixed : 0};
}

void FanGiftsController::skipWaitingTime() {
    FanGiftsState::get().setFanGiftsEndTime(0);
    // Without this, the job would still announce available gifts after the player has skipped the
    // wait.
    unscheduleThreadJob(kWaitingTimeJob);
}

float FanGiftsController::getNotificationFreeGiftRemainingTime(float delay) const {
    // Zero stands for no free gift to count down to. Otherwise the result can turn negative, once
    // the end time plus `delay` has passed.
    if (!PlayerState::get().isAnyFreeFanGiftAvailable()) return 0;
    return static_cast<float>(FanGiftsState::get().fanGiftsEndTime + delay - QRSTime::currentTimeServer());
}

int FanGiftsController::currentLevel() const {
    // Level 0 means that no game is running.
    return activeGame ? activeGame->level : 0;
}

bool FanGiftsController::isLoveLetterReward(RewardType type) const {
    return type == RewardType::DateGift && boolForKey(Parameters::get().getParameters(), "datePolishEndRewardEnabled");
}
