/*
 * Forwards the game's ad requests to Java classes and takes Java's callbacks back as exported JNI
 * functions. The rewarded and interstitial classes answer to the same four method names, so the
 * constant a wrapper calls on decides which kind of ad it loads, queries or shows. Showing an ad
 * returns nothing here: what follows arrives through the callbacks, which pause or resume sound,
 * post notifications or report to the AdController.
 */
#include "platform/bridge/ApplovinWrapper.h"

#include "Base/app/BaseApp.h"
#include "Base/events/ObserverEventHandler.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/JniHelper.h"
#include "platform/ads/AdController.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

constexpr JavaClass kAds{"org/orvalo/tessarine/applovin/BaseAdController"};
constexpr JavaClass kRewardedAds{"org/orvalo/tessarine/applovin/RewardedAdController"};
constexpr JavaClass kInterstitialAds{"org/orvalo/tessarine/applovin/InterstitialAdController"};

}  // namespace

// Loads a rewarded video only; an interstitial has to be asked for through requestInterstitial.
void ApplovinWrapper::init() {
    requestRewardedVideo();
}

void ApplovinWrapper::setGdprConsentGiven() {
    kAds.call("setGdprConsentGiven");
}

void ApplovinWrapper::requestRewardedVideo() {
    kRewardedAds.call("loadAd");
}

bool ApplovinWrapper::isVideoAvailable() {
    return kRewardedAds.ask<bool>("isAdAvailable");
}

void ApplovinWrapper::playVideo(std::string_view placement) {
    kRewardedAds.call("showAd", placement);
}

bool ApplovinWrapper::isRewardVideoShowing() {
    return kRewardedAds.ask<bool>("isAdShowing");
}

void ApplovinWrapper::requestInterstitial() {
    kInterstitialAds.call("loadAd");
}

bool ApplovinWrapper::isInterstitialAvailable() {
    return kInterstitialAds.ask<bool>("isAdAvailable");
}

void ApplovinWrapper::showInterstitial(std::string_view placement) {
    kInterstitialAds.call("showAd", placement);
}

bool ApplovinWrapper::isInterstitialShowing() {
    return kInterstitialAds.ask<bool>("isAdShowing");
}

extern "C" {

// The JVM looks these functions up by name, built from package, class and method, so renaming
// either side alone breaks the link when Java calls.
JNIEXPORT void Java_org_orvalo_tessarine_applovin_BaseAdController_pauseSound(JNIEnv*, jclass) {
    if (WwiseWrapper::exists()) WwiseWrapper::get().pauseAllSounds();
}

JNIEXPORT void Java_org_orvalo_tessarine_applovin_BaseAdController_resumeSound(JNIEnv*, jclass) {
    // An ad that closes while the app is away must not restart the music; coming back does that.
    if (!BaseApp::exists() || BaseApp::get().isInBackground) return;
    if (WwiseWrapper::exists()) WwiseWrapper::get().resumeAllSounds();
}

JNIEXPORT void Java_org_orvalo_tessarine_applovin_BaseAdController_sendChangedAvailabilityNotification(JNIEnv*,
                                                                                                       jclass) {
    // Carries no state with it, so a listener has to ask isVideoAvailable for the present answer.
    postNotification(kNotificationVideoAvailabilityChanged);
}

JNIEXPORT void Java_org_orvalo_tessarine_applovin_BaseAdController_videoStarted(JNIEnv*, jclass) {
    postNotification(kNotificationVideoStarted);
}

JNIEXPORT void Java_org_orvalo_tessarine_applovin_BaseAdController_adRevenuePaid(JNIEnv* env, jclass, jstring id,
                                                                                 jstring name, jstring format,
                                                                                 jstring network, jstring currency,
                                                                                 jdouble revenue) {
    // The jstring arguments are local references, valid only during this call, so they are
    // converted here; the revenue is already a plain number.
    AdController::adRevenuePaid({
        {"adId", JniHelper::toString(env, id)},
        {"adName", JniHelper::toString(env, name)},
        {"adFormat", JniHelper::toString(env, format)},
        {"networkName", JniHelper::toString(env, network)},
        {"revenue", revenue},
        {"currency", JniHelper::toString(env, currency)},
    });
}

JNIEXPORT void Java_org_orvalo_tessarine_applovin_BaseAdController_interstitialWatched(JNIEnv*, jclass) {
    AdController::interstitialWatched();
}

// Bound to the rewarded class, while interstitialWatched is bound to the base class, so the Java
// declarations must stay in those classes.
JNIEXPORT void Java_org_orvalo_tessarine_applovin_RewardedAdController_rewardedVideoWatched(JNIEnv*, jclass) {
    AdController::rewardedVideoWatched();
}
}
