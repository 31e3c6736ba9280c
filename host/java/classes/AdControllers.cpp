/*
 * Simulates two kinds of ad as dialogs over the game and sends their reports to native code. An ad
 * goes from `load` through `show` to `close`, and `close` asks for the next load, so the cycle
 * keeps itself going while `hasFill` holds. Each of these three claims its step by exchanging an
 * atomic flag, so a repeated call falls through without a second report. The two controllers
 * differ in their format, their length and in who starts the first load.
 */
#include "host/java/classes/AdControllers.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "host/java/Dialogs.h"

namespace host::java {
namespace {

constexpr const char* kDialogKind = "ad";
constexpr const char* kCloseButton = "Close";

/// What the kinds of ad share, which is mostly their reports.
class BaseAdController : public StandInClass {
public:
    explicit BaseAdController(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/applovin/BaseAdController") {
        recorded("setGdprConsentGiven");
    }
};

const StandInClass::Registration<BaseAdController> baseRegistration;
const StandInClass::Registration<RewardedAdController> rewardedRegistration;
const StandInClass::Registration<InterstitialAdController> interstitialRegistration;

}  // namespace

RewardedAdController::RewardedAdController(JavaSide& java)
    : AdKind(java, "org/orvalo/tessarine/applovin/RewardedAdController",
             {.name = "REWARDED",
              .title = "Advertisement",
              .watchedReport = "RewardedAdController.rewardedVideoWatched",
              .rewarded = true}) {}

InterstitialAdController::InterstitialAdController(JavaSide& java)
    : AdKind(java, "org/orvalo/tessarine/applovin/InterstitialAdController",
             {.name = "INTERSTITIAL",
              .title = "Advertisement",
              .watchedReport = "BaseAdController.interstitialWatched",
              .rewarded = false}) {
    duration = 5;
}

void InterstitialAdController::onProcessStarted() {
    // The flags are cleared before the load is asked for, because a `loaded_` left from an earlier
    // start would make the load return early.
    AdKind::onProcessStarted();
    load();
}

AdKind::AdKind(JavaSide& java, std::string path, Format format) : StandInClass(java, std::move(path)), format_(format) {
    method("loadAd", [this] { load(); });
    method("showAd", [this](Text placement) { show(placement); });
    // This `load` is the atomic's, not the ad's: the lambda has to return a plain bool, as an
    // atomic cannot be copied.
    method("isAdAvailable", [this] { return loaded_.load(); });
    method("isAdShowing", [this] { return showing_.load(); });
}

void AdKind::onProcessStarted() {
    loaded_ = false;
    showing_ = false;
}

void AdKind::load() {
    java_.post([this] {
        // The fill is tested first, so that without it the flag stays unset and a later load can
        // still succeed.
        if (!hasFill || loaded_.exchange(true)) return;
        java_.callNative("BaseAdController.sendChangedAvailabilityNotification");
    });
}

void AdKind::show(const std::string& placement) {
    // Uses up the loaded ad. Without one, nothing shows and nothing is reported.
    if (!loaded_.exchange(false)) return;
    showing_ = true;
    // Set before the dialog exists, since its text, its back key and its button all count from
    // this moment.
    shownAt_ = engine::Clock::monotonic();

    // The button decides when it is clicked. A rewarded ad of 15 s closed after 10 s has 5 s left
    // and counts as not watched, while an interstitial counts as watched however early it is
    // closed.
    java_.dialogs().show(
        {.kind = kDialogKind,
         .title = java_.words(format_.title),
         .buttons = {{java_.words(kCloseButton), [this] { close(secondsLeft() <= 0 || !format_.rewarded); }}},
         .liveMessage = [this] { return countdownText(); },
         .backButton = 0,
         .backOpen = [this] { return secondsLeft() <= 0; }});

    java_.postNative("BaseAdController.pauseSound");
    java_.postNative("BaseAdController.videoStarted");
    java_.postNative("BaseAdController.sendChangedAvailabilityNotification");
    java_.postNative("BaseAdController.adRevenuePaid", "sample-unit", placement, format_.name, "Sample network", "USD",
                     revenue);
}

void AdKind::finish() {
    // The flag is only read here. `close` must still find it set, or it would return before its
    // reports.
    if (!showing_) return;
    java_.dialogs().dismiss(kDialogKind);
    java_.post([this] { close(true); });
}

void AdKind::abandon() {
    if (!showing_) return;
    java_.dialogs().dismiss(kDialogKind);
    java_.post([this] { close(false); });
}

void AdKind::close(bool watched) {
    // Only the first close gets past this line, so the sound resumes once and one ad cannot be
    // reported as watched twice.
    if (!showing_.exchange(false)) return;
    java_.callNative("BaseAdController.resumeSound");
    if (watched) java_.callNative(format_.watchedReport);
    load();
}

double AdKind::secondsLeft() const {
    // Goes below zero once the ad has played out. `duration` is read on each call, so changing it
    // moves the end of an ad already on screen.
    return duration - (engine::Clock::monotonic() - shownAt_);
}

std::string AdKind::countdownText() const {
    const double left = secondsLeft();
    if (left > 0) {
        // Rounded up, so that 0.2 s left reads as 1 and the countdown does not show 0 while the ad
        // still plays.
        const auto seconds = static_cast<int>(std::ceil(left));
        return format_.rewarded ? java_.words("An ad plays here. Your reward is ready in {} s.", seconds)
                                : java_.words("An ad plays here. It ends in {} s.", seconds);
    }
    return java_.words(format_.rewarded ? "The ad is over. Close it to collect your reward." : "The ad is over.");
}

}  // namespace host::java
