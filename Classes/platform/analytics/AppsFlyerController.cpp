/*
 * Carries calls between the game and the Java class MmpController, in both directions. Outwards,
 * the log functions forward a name, a count or a JSON text. Inwards, Java delivers the install's
 * attribution and the news that the service has started. The attribution is kept until a game
 * state exists and is then applied once: to the marketing state, the ad segment and the engagement
 * campaign. Two flags guard this, one for its arrival and one for its use.
 */
#include "platform/analytics/AppsFlyerController.h"

#include "Base/server/QRSDataManager.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/UnloadHook.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/GameState.h"

using namespace engine;

namespace {

constexpr JavaClass kMmpController{"org/orvalo/tessarine/MmpController"};

/// The attribution has arrived.
bool hasParameters = false;
/// It has been handed to the game.
bool parametersSet = false;

// Puts the flags and the two texts back to their initial state together; a flag left set would
// keep the next attribution from being applied.
const UnloadHook forgetAttribution([] {
    hasParameters = false;
    parametersSet = false;
    AppsFlyerController::campaign.clear();
    AppsFlyerController::network.clear();
});

}  // namespace

void AppsFlyerController::logEvent(std::string_view name) {
    kMmpController.call("logEvent", name);
}

void AppsFlyerController::logEvent(std::string_view name, const ValueMap& parameters) {
    // Java gets the parameters as one JSON text, so the call has two text arguments where the
    // plain form has one.
    kMmpController.call("logEvent", name, orvautils::json::fromValueMap(parameters));
}

void AppsFlyerController::logGameStarted() {
    kMmpController.call("logGameStarted");
}

void AppsFlyerController::logInAppOpened() {
    kMmpController.call("logInAppOpened");
}

void AppsFlyerController::logRewardedVideoWatched() {
    kMmpController.call("logRewardedVideoWatched");
}

void AppsFlyerController::logInterstitialWatched() {
    kMmpController.call("logInterstitialWatched");
}

void AppsFlyerController::logXDatesCompleted() {
    kMmpController.call("logXDatesCompleted");
}

void AppsFlyerController::logDaysPlayed(int days) {
    kMmpController.call("logDaysPlayed", days);
}

void AppsFlyerController::logCurrencySpent(int amount) {
    kMmpController.call("logCurrencySpent", amount);
}

void AppsFlyerController::logNotEnoughResources(int price) {
    kMmpController.call("logNotEnoughResources", price);
}

void AppsFlyerController::logConversationCompleted(int count) {
    kMmpController.call("logConversationCompleted", count);
}

void AppsFlyerController::logDateCompleted(int count) {
    kMmpController.call("logDateCompleted", count);
}

void AppsFlyerController::logAchievementCollected(int count, int level, std::string_view name) {
    kMmpController.call("logAchievementCollected", count, level, name);
}

void AppsFlyerController::logRelationshipStatusReached(int index, int total, std::string_view name) {
    kMmpController.call("logRelationshipStatusReached", index, total, name);
}

void AppsFlyerController::setOrvaId(std::string_view id) {
    kMmpController.call("setOrvaId", id);
}

void AppsFlyerController::onConsentNoticeAnswered() {
    kMmpController.call("onConsentNoticeAnswered", QRSDataManager::getUsername());
}

void AppsFlyerController::parametersReceived() {
    // Only the first arrival goes further; later ones do not choose the segment again.
    if (hasParameters) return;
    hasParameters = true;
    setParameters();
}

void AppsFlyerController::setParameters() {
    // Without a game state this returns and leaves parametersSet false, so setParameters has to be
    // called again once a state exists.
    if (!hasParameters || parametersSet || !GameState::exists()) return;
    // Set before the calls below, so that a nested call returns at once.
    parametersSet = true;
    // The marketing state comes first, so that whatever the segment's requirements read from it is
    // already up to date.
    MarketingState::get().setCampaignAndNetwork();
    AdSegmentationController::get().forceUserSegmentReset();
    GameState::get().assignEngagementCampaign(campaign);
}

void AppsFlyerController::addAnalyticsParameters(ValueMap& parameters) {
    // insert keeps keys that are already there, so a caller's own "Campaign" or "Network" wins.
    parameters.insert(
        {{"Afid", afid}, {"Campaign", campaign}, {"Network", network}, {"AdGroup", adGroup}, {"Creative", creative}});
}

extern "C" {

// Java finds this function by its name, which spells out package, class and method; renaming one
// side alone breaks the link.
JNIEXPORT void Java_org_orvalo_tessarine_MmpController_setAttributionParameters(JNIEnv* env, jclass, jstring json) {
    if (const auto attribution = orvautils::json::toValueMap(JniHelper::toString(env, json))) {
        AppsFlyerController::network = stringForKey(*attribution, "network");
        AppsFlyerController::campaign = stringForKey(*attribution, "campaign_id");
    }
    // Runs even when the JSON could not be read. The attribution then counts as arrived, with
    // network and campaign unchanged.
    AppsFlyerController::parametersReceived();
}

JNIEXPORT void Java_org_orvalo_tessarine_MmpController_onSingularStarted(JNIEnv*, jclass) {
    // Releases an A/B test assignment that was waiting for the service.
    AnalyticsController::mmpStarted();
}
}
