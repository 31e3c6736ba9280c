#include "host/java/classes/AdControllers.h"

#include "host/java/Dialogs.h"

namespace host::java {
namespace {

constexpr double kRevenueInDollars = 0.01;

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
              .title = "Rewarded video",
              .watchedReport = "RewardedAdController.rewardedVideoWatched",
              .canBeSkipped = true}) {}

InterstitialAdController::InterstitialAdController(JavaSide& java)
    : AdKind(java, "org/orvalo/tessarine/applovin/InterstitialAdController",
             {.name = "INTERSTITIAL",
              .title = "Advertisement",
              .watchedReport = "BaseAdController.interstitialWatched",
              .canBeSkipped = false}) {}

AdKind::AdKind(JavaSide& java, std::string path, Format format) : StandInClass(java, std::move(path)), format_(format) {
    method("loadAd", [this] { load(); });
    method("showAd", [this](Text placement) { show(placement); });
    method("isAdAvailable", [this] { return loaded_.load(); });
    method("isAdShowing", [this] { return showing_.load(); });
}

void AdKind::onProcessStarted() {
    loaded_ = false;
    showing_ = false;
}

void AdKind::load() {
    java_.post([this] {
        if (!hasFill || loaded_.exchange(true)) return;
        java_.callNative("BaseAdController.sendChangedAvailabilityNotification");
    });
}

void AdKind::show(const std::string& placement) {
    if (!loaded_.exchange(false)) return;
    showing_ = true;

    Dialog dialog{.kind = "ad", .title = format_.title, .message = "On a phone, an ad would play here."};
    if (format_.canBeSkipped) dialog.buttons.push_back({"Skip ad", [this] { close(false); }});
    dialog.buttons.push_back({"Finish ad", [this] { close(true); }});
    java_.dialogs().show(std::move(dialog));

    java_.postNative("BaseAdController.pauseSound");
    java_.postNative("BaseAdController.videoStarted");
    java_.postNative("BaseAdController.sendChangedAvailabilityNotification");
    java_.postNative("BaseAdController.adRevenuePaid", "sample-unit", placement, format_.name, "Sample network", "USD",
                     kRevenueInDollars);
}

void AdKind::close(bool watched) {
    showing_ = false;
    java_.callNative("BaseAdController.resumeSound");
    if (watched) java_.callNative(format_.watchedReport);
    load();
}

}  // namespace host::java
