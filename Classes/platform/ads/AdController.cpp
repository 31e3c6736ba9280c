// The ads' life in a game state, and what finished while there was none.

#include "platform/ads/AdController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Settings.h"
#include "platform/ads/AdSettingsKeys.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/marketing/MarketingState.h"
#include "platform/marketing/QRSMarketing.h"

using namespace engine;

namespace {

/// The switch of each interstitial placement but the default one, which is always on.
const std::pair<InterstitialPlacement, std::string_view> kInterstitialSwitches[] = {
    {InterstitialPlacement::FanGiftsEnter, "fanGiftsEnterInterstitialEnabled"},
    {InterstitialPlacement::FanGiftsExit, "fanGiftsExitInterstitialEnabled"},
    {InterstitialPlacement::CustomDateStarted, "customDateStartedInterstitialEnabled"},
    {InterstitialPlacement::OutfitPicked, "conversationOutfitPickedInterstitialEnabled"},
    {InterstitialPlacement::ConversationEnter, "showInterstitialAtConversationEnter"},
    {InterstitialPlacement::ConversationExit, "showInterstitialAtConversationExit"},
};

// Adds the change to a stored counter and stops at 0: lowering a counter that stands at 0 gives
// max(0 - 1, 0) = 0. It does not flush, so a caller that needs the new value written at once has
// to do so itself.
void addToCounter(std::string_view key, int change) {
    Settings& settings = Settings::get();
    settings.setInt(key, std::max(settings.getInt(key) + change, 0));
}

}  // namespace

const ValueMap& AdController::getAdReworkParameters() {
    return Parameters::get().getSection("adRework");
}

void AdController::importParameters() {
    const ValueMap& rework = getAdReworkParameters();
    // The assignment replaces the whole map, so nothing of an earlier import survives. A placement
    // that is neither here nor in the table gets no entry, and `isInterstitialEnabledForPlacement`
    // answers false for it.
    interstitialSwitches = {{InterstitialPlacement::DefaultInterstitial, true}};
    for (const auto& [placement, key] : kInterstitialSwitches)
        interstitialSwitches[placement] = boolForKey(rework, key);
}

void AdController::init() {
    ApplovinWrapper::init();
}

void AdController::onGameStarted() {
    checkUncollectedRewards();
}

// Settles at most one interstitial and one video per call, but the offer wall's gems in full: with
// three videos counted, it takes three calls to pay them all.
void AdController::checkUncollectedRewards() {
    checkUnreportedInterstitial();
    checkUncollectedVideoRewards();
    checkUncollectedOfferwallRewards();
}

// Each counter is lowered, and the settings written, before the ad is paid: a kill in between loses one reward
// rather than paying it twice.

void AdController::checkUnreportedInterstitial() {
    if (!hasUnreportedInterstitial()) return;
    decreaseUnreportedInterstitial();
    Settings::get().flush();
    // Takes the placement from the pending list that `showInterstitial` filled, since the counter
    // tells how many ads ended but not which.
    reportInterstitialWatched();
}

void AdController::checkUncollectedVideoRewards() {
    if (!hasUncollectedRewards()) return;
    const RewardVideoPlacement placement = MarketingState::get().popBackAdReward();
    decreaseUncollectedRewardNum();
    Settings::get().flush();
    // The default placement has no reward. Passing it on would pay nothing, yet count and log a
    // finished video. The server is told of the check below in either case.
    if (placement != RewardVideoPlacement::DefaultRewardedVideo) addVideoRewardForType(placement, /*silent=*/true);
    QRSMarketing::get().uncollectedVideoRewardsChecked(QRSTime::currentTimeServer());
}

// The key holds a sum of gems and not a number of ads, so it is removed rather than lowered by
// one: payouts of 30 and 20 that came without a game are paid here as one reward of 50. A game
// state must exist by now, or `offerWallReward` would put the sum back under the same key.
void AdController::checkUncollectedOfferwallRewards() {
    const int gems = Settings::get().getInt(kUncollectedOfferWallGemsKey);
    Settings::get().remove(kUncollectedOfferWallGemsKey);
    Settings::get().flush();
    if (gems >= 1) offerWallReward(gems);
}

bool AdController::hasUnreportedInterstitial() {
    return Settings::get().getInt(kUnreportedInterstitialsKey) >= 1;
}

void AdController::increaseUnreportedInterstitial() {
    addToCounter(kUnreportedInterstitialsKey, 1);
}

void AdController::decreaseUnreportedInterstitial() {
    addToCounter(kUnreportedInterstitialsKey, -1);
}

bool AdController::hasUncollectedRewards() {
    return Settings::get().getInt(kUncollectedVideoRewardsKey) >= 1;
}

void AdController::increaseUncollectedRewardNum() {
    addToCounter(kUncollectedVideoRewardsKey, 1);
}

void AdController::decreaseUncollectedRewardNum() {
    addToCounter(kUncollectedVideoRewardsKey, -1);
}
