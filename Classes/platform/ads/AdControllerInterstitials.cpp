// Interstitials: the ads that flows show between two screens, which pay nothing and are only counted.

#include "Base/events/ObserverEventHandler.h"
#include "Base/server/QRSTime.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/marketing/AdPlacements.h"
#include "platform/marketing/MarketingState.h"
#include "platform/marketing/QRSMarketing.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/GameState.h"

namespace {

constexpr std::string_view kInterstitial = "Interstitial";
// The name that an ad is shown under when its placement has no analytics category.
constexpr std::string_view kDefaultPlacementName = "DefaultInterstitial";

}  // namespace

void AdController::prepareInterstitial() {
    ApplovinWrapper::requestInterstitial();
}

// The placement's switch is the caller's to ask, before `isInterstitialAvailable`.
void AdController::showInterstitial(InterstitialPlacement placement) {
    const std::string& category = getAnalyticsCategoryForInterstitialPlacement(placement);
    // Tested again at the moment of showing, since an ad that was ready when the screen asked may
    // be gone by now. A refused one is logged and leaves no pending entry, because no end will be
    // reported for it.
    if (!ApplovinWrapper::isInterstitialAvailable() ||
        !AdSegmentationController::get().isInterstitialAvailable(placement) || !isChaptersReadSatisfied()) {
        AnalyticsController::adWatching("Ad Failed", kInterstitial, category, 0);
        return;
    }
    ApplovinWrapper::showInterstitial(category.empty() ? kDefaultPlacementName : std::string_view(category));
    // The report of the ad's end names no placement, so it is kept here for
    // `reportInterstitialWatched` to take back.
    MarketingState::get().addPendingUnreportedInterstitial(placement);
    QRSMarketing::get().interstitialStarted(placement, QRSTime::currentTimeServer());
    AnalyticsController::adWatching("Ad Started", kInterstitial, category, 0);
}

// Runs with or without a game state. Without one the ad is just counted, and
// `checkUnreportedInterstitial` reports it later. The sounds, the AppsFlyer event and the
// notification do not wait for that, so a screen that listens for the ad's end goes on in both
// cases.
void AdController::interstitialWatched() {
    if (WwiseWrapper::exists()) WwiseWrapper::get().resumeAllSounds();
    if (GameState::exists()) {
        get().reportInterstitialWatched();
    } else {
        increaseUnreportedInterstitial();
    }
    AppsFlyerController::logInterstitialWatched();
    postNotification(kNotificationInterstitialWatched);
}

// Needs a game state, and takes one entry off the pending list per call, so it must run once for
// each finished ad. The finished count is read after `interstitialWatched`, so the log carries the
// count as it stands with this ad noted.
void AdController::reportInterstitialWatched() {
    MarketingState& marketing = MarketingState::get();
    const InterstitialPlacement placement = marketing.popBackUnreportedInterstitial();
    marketing.interstitialWatched(placement);
    AnalyticsController::adWatching("Ad Finished", kInterstitial,
                                    getAnalyticsCategoryForInterstitialPlacement(placement), 0,
                                    marketing.adsFinishedCount);
    QRSMarketing::get().interstitialVideoWatched();
}
