/*
 * Holds the names of the featured package's pictures and steps through them, and starts the gem
 * shop's free-gem offers. The names come from the store parameters, while the position in the list
 * lives in the game's UI state. importParameters must therefore run before onGameStarted, which
 * checks that position against the list, and before a picture is asked for.
 */
#include "store/shop/GemsInAppController.h"

#include "Base/hud/HudLayer.h"
#include "Base/values/ValueAccessors.h"
#include "platform/ads/AdController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/marketing/AdPlacements.h"
#include "shell/state/UIGameState.h"
#include "store/products/InAppSegmentationController.h"
#include "store/shop/FreeGemsPopup.h"

using namespace engine;

namespace {

constexpr int kShopPicturesItem = 110;

// A reference, so callers write straight to the stored state.
int& imageIndex() {
    return UIGameState::get().currentHighlightedPackageImageIndex;
}

}  // namespace

const ValueMap& GemsInAppController::getShopRedesignParameters() {
    return valueMapForKey(getStoreParameters(), "shopRedesign");
}

void GemsInAppController::importParameters() {
    highlightedPackageImages_.clear();
    for (const Value& name : valueVectorForKey(getShopRedesignParameters(), "highlightedPackageImages")) {
        highlightedPackageImages_.push_back(name.asString());
    }
}

void GemsInAppController::addDLCIds(std::set<int>& ids) const {
    ids.insert(kShopPicturesItem);
}

void GemsInAppController::onGameStarted() {
    // The stored index may not fit the present list, for instance when it has become shorter.
    if (imageIndex() < 0 || imageIndex() >= std::ssize(highlightedPackageImages_)) imageIndex() = 0;
}

std::string GemsInAppController::getCurrentHighlightedPackageImage() const {
    return highlightedPackageImages_.empty() ? "" : highlightedPackageImages_[imageIndex()];
}

void GemsInAppController::onHighlightedPackageImageShown() {
    // With three pictures the index goes 0, 1, 2, 0; with none it stays 0.
    if (++imageIndex() >= std::ssize(highlightedPackageImages_)) imageIndex() = 0;
}

void GemsInAppController::showRewardedVideo() {
    AdController::get().showRewardedVideo(RewardVideoPlacement::IAPMenu);
}

void GemsInAppController::showOfferWallOrSurvey() {
    // Without surveys there is nothing to choose between, so the popup and its click report are
    // skipped.
    if (!AdController::get().isSurveyEnabled()) return AdController::get().showOfferWall();
    HudLayer::get().showPopup(FreeGemsPopup::create(), Show::AtOnce, Duplicate::Allow);
    AnalyticsController::buttonClicked("EarnGems");
}
