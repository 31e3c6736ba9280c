/*
 * Packs the details of a marketing event into a map of named values and passes it, with its
 * request type, through one local helper to QRSManager. The methods keep no state here and do not
 * depend on one another's order.
 */
#include "platform/marketing/QRSMarketing.h"

#include "Base/server/QRSManager.h"
#include "Base/server/QRSTime.h"
#include "Base/server/RequestType.h"
#include "platform/analytics/AppsFlyerController.h"

using namespace engine;

namespace {

// Taken by value so that a caller's map can be moved through to QRSManager; a request without
// details relies on the default, an empty map.
void send(RequestType type, ValueMap payload = {}) {
    QRSManager::get().sendRequest(type, std::move(payload));
}

}  // namespace

void QRSMarketing::attributionDataUpdated(const std::string& adSegment, double time) {
    ValueMap attribution{{"adSegment", adSegment}};
    // This has to come before the send: the payload takes a copy of the map as it stands then, so
    // parameters added afterwards would not reach the server.
    AppsFlyerController::addAnalyticsParameters(attribution);
    send(RequestType::AttributionDataUpdated, {{"attributionData", attribution}, {"timestamp", time}});
}

void QRSMarketing::rewardedVideoStarted(RewardVideoPlacement placement, double time) {
    send(RequestType::RewardedVideoStarted, {{"rewardedVideoType", placement}, {"timestamp", time}});
}

void QRSMarketing::rewardedVideoWatched(double time) {
    send(RequestType::RewardedVideoWatched, {{"timestamp", time}});
}

void QRSMarketing::uncollectedVideoRewardsChecked(double time) {
    send(RequestType::UncollectedVideoRewardsChecked, {{"timestamp", time}});
}

void QRSMarketing::interstitialStarted(InterstitialPlacement placement, double time) {
    send(RequestType::InterstitialStarted, {{"interstitialPlacement", placement}, {"timestamp", time}});
}

void QRSMarketing::interstitialVideoWatched() {
    send(RequestType::InterstitialVideoWatched);
}

void QRSMarketing::dailyStateRefreshed(double time) {
    send(RequestType::DailyStateRefreshed, {{"timestamp", time}});
}

void QRSMarketing::offerWallRewardCollected(double time, int amount) {
    send(RequestType::OfferWallRewardCollected, {{"timestamp", time}, {"amount", amount}});
}

void QRSMarketing::setAFConversationCompletedIndex(int index) {
    send(RequestType::SetAfConversationCompletedIndex, {{"afConversationCompletedSentIndex", index}});
}

// Takes no time from the caller, so the timestamp is the server time of this call; call it when
// the level ends, not later.
void QRSMarketing::marketingCreativeLevelFinished(bool creativeShown, bool shownSuccessfully) {
    send(RequestType::MarketingCreativeLevelFinished, {{"timestamp", QRSTime::currentTimeServer()},
                                                       {"creativeShown", creativeShown},
                                                       {"shownSuccessfully", shownSuccessfully}});
}

void QRSMarketing::engagementCampaignCompleted(double time) {
    send(RequestType::EngagementCampaignCompleted, {{"timestamp", time}});
}

void QRSMarketing::adRevenuePaid(ValueMap payload) {
    send(RequestType::AdRevenuePaid, std::move(payload));
}
