/*
 * Carries a purchase from the tap on a buy button to the hooks that a selling screen overrides.
 * The button holds its product id as a property; packageClicked reads it, blocks the screen and
 * hands the id to InAppPurchaseManager. The answer comes back as a notification to
 * purchaseCompleted, which lifts the block and calls the hook for the status. purchaseProductId
 * links the two halves.
 */
#include "store/purchase/InAppMenuHandler.h"

#include "Base/alerts/Native.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/Haptics.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/offers/OfferColours.h"
#include "store/offers/OffersController.h"
#include "store/products/BaseOfferProfile.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

namespace {

constexpr int kWaitingDimOpacity = 140;
constexpr int kWaitingDimZOrder = 10;
constexpr float kLongestWait = 30;
constexpr std::string_view kUnblockTimer = "unblockTouchHandling";

}  // namespace

void InAppMenuHandler::sell(const BaseOfferProfile& offer, Node& button, Label& priceLabel) {
    button.setProperty(kProductId, offer.getProductId());
    priceLabel.setString(LocalizedText::createWithoutTranslating(offer.getDisplayPrice()));
}

void InAppMenuHandler::showGemsPackage(const BasicGemsOfferProfile* package, const ValueMap& colours) {
    if (package) {
        sell(*package, node("purchaseButton"), node<Label>("priceOffer"));
        setLabel("gemsCount", std::to_string(package->gain));
    } else {
        // Nothing to sell: the price says so, and the button stays still.
        setLabel("priceOffer", LocalizedText::createAndTranslate("Unavailable"));
        node<MenuItem>("purchaseButton").setEnabled(false);
    }
    Label& gems = node<Label>("gemsCount");
    tintOfferLabel(gems, colours, "gemsRewardLabelColor");
    shadeOfferLabel(gems, colours, "gemsRewardLabelShadowColor");
}

void InAppMenuHandler::reportOfferShown(std::string_view type, std::string_view placement,
                                        const BaseOfferProfile* package) {
    // Without a package the price is left out rather than sent as zero.
    AnalyticsController::offerShown(type, placement, package ? package->getProductId() : "",
                                    package ? std::optional(package->getPriceInDollars()) : std::nullopt);
}

Handler InAppMenuHandler::getHandleForSelector(std::string_view name) {
    return select(name, {{"packageClicked", &InAppMenuHandler::packageClicked}});
}

void InAppMenuHandler::onEnter() {
    QELLayer::onEnter();
    refreshInAppPrices();
    addObservers();
}

void InAppMenuHandler::addObservers() {
    // Starting from nothing keeps a second call, as on entering again, from registering the same
    // observers twice.
    removeAllObservers();
    addObserver(kNotificationProductsReceived, &InAppMenuHandler::refreshInAppPrices);
    addObserver(kNotificationAnyOfferUpdated, &InAppMenuHandler::refreshInAppPrices);
}

void InAppMenuHandler::exitMenu() {
    // The touch lock and the activity indicator reach beyond this screen, so they are lifted
    // before it goes.
    unblockTouchHandling();
    exitMenuWithCallback({});
}

void InAppMenuHandler::packageClicked(MenuItem& button) {
    // A button that turns out to sell nothing stays disabled.
    button.setEnabled(false);
    triggerHapticFeedbackForEvent("onPackageClicked");

    const std::string* productId = button.getProperty<std::string>(kProductId);
    if (!productId) return;
    purchaseProductId = *productId;
    if (purchaseProductId.empty()) return;
    // The manager uses this same lookup to credit a success, so a product without an offer is not
    // put up for purchase.
    if (!InAppSegmentationController::get().getOfferedProfileWithProductId(purchaseProductId)) return;

    isPurchasePending = true;
    blockTouchHandling();
    button.setEnabled(true);
    // Observed before the purchase starts, so that an outcome reported during the call itself is
    // not missed.
    addObserver(kNotificationPurchaseComplete, &InAppMenuHandler::purchaseCompleted);
    InAppPurchaseManager::get().purchase(purchaseProductId);
}

void InAppMenuHandler::purchaseCompleted(const ValueMap& outcome) {
    using Status = InAppPurchaseManager::Status;
    const auto status = static_cast<Status>(intForKey(outcome, "status"));
    // An earlier purchase of something else, reported only now, pays for nothing here.
    if (status == Status::Success && stringForKey(outcome, "productId") != purchaseProductId) return;

    // The observer and the block go before the hooks run. A callback may start another purchase,
    // and cleaning up after it would remove that purchase's observer and block.
    removeObserver(kNotificationPurchaseComplete);
    unblockTouchHandling();
    switch (status) {
        case Status::Success: return onPurchaseSuccess();
        case Status::Cancelled: return onPurchaseCancelled();
        default: return onPurchaseFailed();
    }
}

void InAppMenuHandler::onPurchaseSuccess() {
    isPurchasePending = false;
    // A copy, since the callback may replace itself.
    if (const Callback callback = successCallback) {
        // Dropped before the callback runs, so that a failure reported later cannot call it after
        // a success. onPurchaseFailed, by contrast, leaves both callbacks in place for another
        // try.
        failureCallback = {};
        callback();
    }
}

void InAppMenuHandler::onPurchaseFailed() {
    isPurchasePending = false;
    if (const Callback callback = failureCallback) callback();
}

void InAppMenuHandler::blockTouchHandling() {
    // Clears an earlier overlay and timer first, so that blocks do not pile up. It has to precede
    // the lock below, since it turns touches on again.
    unblockTouchHandling();
    setTouchEnabledOnScreen(false);
    addOverlay(0, kWaitingDimOpacity, kWaitingDimZOrder, 0);
    getOverlay()->setVisible(true);
    Native::showActivityIndicator();
    // Only the block ends here. The observer and isPurchasePending stay, so an answer after 40
    // seconds still reaches the hooks.
    scheduleOnce(kUnblockTimer, kLongestWait, [this] { unblockTouchHandling(); });
}

// Also runs when nothing is blocked, from exitMenu and at the start of blockTouchHandling, so a
// step added here has to cope with that.
void InAppMenuHandler::unblockTouchHandling() {
    setTouchEnabledOnScreen(true);
    unschedule(kUnblockTimer);
    Native::hideActivityIndicator();
    removeBlackOverlay(getOverlay());
}
