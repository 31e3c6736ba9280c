// Whether an ad may be offered now: the Java side has one, the segment allows it today, and its own rules hold.

#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Settings.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/ads/AdSettingsKeys.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/bridge/TapResearchWrapper.h"
#include "platform/marketing/AdPlacements.h"
#include "shell/state/GameState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"

using namespace engine;

namespace {

// Eight hours, for parameters that set no delay of their own.
constexpr int kDefaultGemsVideoDelayMinutes = 480;

// Returns a reference into the table or to the fallback itself, so both must outlive the caller's
// use of it. A temporary string passed as the fallback would leave the result dangling.
template <class Placement>
const std::string& lookUp(const std::map<Placement, std::string>& table, Placement placement,
                          const std::string& fallback) {
    const auto found = table.find(placement);
    return found == table.end() ? fallback : found->second;
}

// Lives as long as the program, because `lookUp` hands out references to it.
const std::string kNoCategory;

}  // namespace

// The base of every rewarded video check in this class: an ad must be ready, and the segment must
// allow this placement.
bool AdController::isRewardedVideoAvailable(RewardVideoPlacement placement) const {
    return ApplovinWrapper::isVideoAvailable() && AdSegmentationController::get().isRewardVideoAvailable(placement);
}

bool AdController::isRewardedVideoAvailableGems() const {
    const int delayMinutes =
        intForKey(Parameters::get().getParameters(), "gemsVideoDelayMinutes", kDefaultGemsVideoDelayMinutes);
    // Written by `payGemsVideo`, so the wait runs from the payment and not from the start of the
    // video. With a delay of 480 minutes and a payment at second 1,000,000, the video comes back
    // once the server's clock is past 1,000,000 + 480 * 60 = 1,028,800; at exactly that second it
    // is still refused.
    const double lastPaid = Settings::get().getDouble(kLastGemsVideoTimeKey);
    return isRewardedVideoAvailable(RewardVideoPlacement::IAPMenu) &&
           lastPaid + delayMinutes * kSecondsPerMinute < QRSTime::currentTimeServer();
}

bool AdController::isRewardedVideoAvailableNoMoreNPC() const {
    return isRewardedVideoAvailable(RewardVideoPlacement::NoMoreNpcMenu);
}

bool AdController::isRewardedVideoAvailableDailyLogIn() const {
    return isRewardedVideoAvailable(RewardVideoPlacement::DailyLogIn);
}

// Asked only while a conversation is open; without one there is no date to pay points to.
bool AdController::isRewardedVideoAvailableDatePoints() const {
    const ConversationState* conversation = ConversationController::get().getCurrentConversationState();
    if (!conversation || !isRewardedVideoAvailable(RewardVideoPlacement::EndDateMenu)) return false;
    // Until the end-of-date parameters are set, no limit on the number of videos applies. Once
    // they are, a maximum of 2 allows a video at counts 0 and 1 and refuses it at 2.
    return !conversation->endDateAdParametersSet || conversation->videosWatchedCount < conversation->maxVideosCount;
}

bool AdController::isRewardedVideoAvailableLoveMeter() const {
    return isRewardedVideoAvailable(RewardVideoPlacement::LoveMeter);
}

bool AdController::isInterstitialEnabledForPlacement(InterstitialPlacement placement) const {
    // A placement without an entry counts as switched off. Before `importParameters` has run the
    // map is empty, so even the default interstitial is refused.
    const auto found = interstitialSwitches.find(placement);
    return found != interstitialSwitches.end() && found->second;
}

// Leaves out the placement's switch, which the caller asks separately. `showInterstitial` tests
// these same three conditions itself instead of calling this method, so a condition added here has
// to be added there too.
bool AdController::isInterstitialAvailable(InterstitialPlacement placement) const {
    return ApplovinWrapper::isInterstitialAvailable() &&
           AdSegmentationController::get().isInterstitialAvailable(placement) && isChaptersReadSatisfied();
}

bool AdController::isChaptersReadSatisfied() {
    // Reaching the minimum is enough: with a minimum of 3, the third chapter read already allows
    // interstitials.
    return ActiveConversationsState::get().chaptersRead >=
           intForKey(Parameters::get().getParameters(), "minChaptersReadBeforeShowingInterstitials");
}

bool AdController::isOfferWallAvailable() const {
    // Without a game state or loaded parameters the answer is no, before the segment and its
    // requirements are looked at.
    if (!GameState::exists() || Parameters::get().getParameters().empty()) return false;
    const AdSegmentationController& segment = AdSegmentationController::get();
    return segment.offerWallAvailable && RequirementsChecker::get().checkIfSatisfied(segment.offerWallRequirements);
}

// All three must agree: the survey provider has one, the segment allows it, and the player meets
// the segment's requirements.
bool AdController::isSurveyAvailable() const {
    return TapResearchWrapper::isSurveyAvailable() && AdSegmentationController::get().isSurveyAvailable() &&
           areConditionsForSurveyMet();
}

bool AdController::areConditionsForSurveyMet() const {
    if (!GameState::exists() || Parameters::get().getParameters().empty()) return false;
    return RequirementsChecker::get().checkIfSatisfied(AdSegmentationController::get().surveyRequirements);
}

// Checks the single requirement "enabled" and passes over the others, so a true answer does not
// mean that a survey can be shown; `isSurveyAvailable` tells that.
bool AdController::isSurveyEnabled() const {
    return RequirementsChecker::get().checkIfSpecificRequirementSatisfied(
        AdSegmentationController::get().surveyRequirements, "enabled");
}

bool AdController::isRewardVideoShowing() {
    return ApplovinWrapper::isRewardVideoShowing();
}

bool AdController::isInterstitialShowing() {
    return ApplovinWrapper::isInterstitialShowing();
}

// An unlisted placement gets the default video's name. That fallback is looked up on each call,
// also when the placement is found, so the table must always hold the default entry: `at` throws
// if it is missing.
const std::string& AdController::getRewardVideoPlacementName(RewardVideoPlacement placement) {
    return lookUp(VIDEO_PLACEMENT_NAME_FOR_TYPE, placement,
                  VIDEO_PLACEMENT_NAME_FOR_TYPE.at(RewardVideoPlacement::DefaultRewardedVideo));
}

// Unlike the placement name, a missing category falls back to an empty string and not to the
// default placement's.
const std::string& AdController::getAnalyticsCategoryForRewardedVideoPlacement(RewardVideoPlacement placement) {
    return lookUp(REWARDED_VIDEO_ANALYTICS_CATEGORY, placement, kNoCategory);
}

const std::string& AdController::getAnalyticsCategoryForInterstitialPlacement(InterstitialPlacement placement) {
    return lookUp(INTERSTITIAL_ANALYTICS_CATEGORY, placement, kNoCategory);
}
