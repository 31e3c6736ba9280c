/*
 * Offers two ways to pay for a package and waits for the outcome of the chosen one. The store's
 * way goes through the inherited purchase handling. The web shop's way asks the controller for a
 * basket address and then waits for either its notification or a timeout job. Success, failure,
 * timeout and exit all end in resetAndCleanup and close, while a cancelled purchase leaves the
 * popup open.
 */
#include "store/hub/ui/LumiqHubPromoPopup.h"

#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "engine/scene/MenuItem.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/ui/LumiqHubTexts.h"
#include "store/products/BaseOfferProfile.h"

using namespace engine;

namespace {

constexpr std::string_view kTimeOutJob = "urlFetchTimedOut";

/// 0 for the store's package, 1 for the web shop's.
void fillCell(QELLayer& popup, int kind, const BaseOfferProfile& offer) {
    // The digit picks the column of the layout: kind 1 fills "amount_1" and "price_1".
    const std::string digit = std::to_string(kind);
    popup.setLabel("amount_" + digit, std::to_string(offer.gain));
    popup.setLabel("price_" + digit, offer.getDisplayPrice());
}

}  // namespace

LumiqHubPromoPopup* LumiqHubPromoPopup::create(MenuItem& button, const BaseOfferProfile& offer,
                                               const BaseOfferProfile& hubOffer) {
    return createObjectFunction<LumiqHubPromoPopup>(button, offer, hubOffer);
}

bool LumiqHubPromoPopup::init(MenuItem& button, const BaseOfferProfile& offer, const BaseOfferProfile& hubOffer) {
    if (!initPopup("LumiqHubPromoPopup.plist")) return false;
    backKeyAction = BackKeyAction::Ignore;
    packageCell_ = &button;
    button.setEnabled(false);
    fillCell(*this, 0, offer);
    fillCell(*this, 1, hubOffer);
    // Only the address is kept, so the profile has to outlive the popup.
    hubOffer_ = &hubOffer;
    setLabelsFromTexts(*this, valueMapForKey(LumiqHubController::get().getUIParameters(), "lumiqHubPromoPopupUI"),
                       {{"title", "title"},
                        {"appStoreButtonText", "name_0"},
                        {"lumiqHubButtonText", "name_1"},
                        {"lumiqHubButtonDescription", "description_1"}});
    return true;
}

Handler LumiqHubPromoPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"lumiqHubClicked", &LumiqHubPromoPopup::lumiqHubClicked},
                         {"appStoreClicked", &LumiqHubPromoPopup::appStoreClicked}});
}

void LumiqHubPromoPopup::appStoreClicked() {
    if (packageCell_) packageClicked(*packageCell_);
}

void LumiqHubPromoPopup::lumiqHubClicked() {
    // A second tap while the address is on its way must not start another fetch.
    if (!hubOffer_ || isPurchasePending) return;
    isPurchasePending = true;
    blockTouchHandling();
    if (packageCell_) packageCell_->setEnabled(true);

    LumiqHubController& hub = LumiqHubController::get();
    hub.fetchUrlForSingleProductInBasket(*hubOffer_);
    addObserver(kNotificationLumiqHubURLReceived, &LumiqHubPromoPopup::onLumiqHubOpened);
    // The job takes a point in server time, not a delay: at 1000 with a timeout of 5 it is due at
    // 1005.
    scheduleThreadJob(
        kTimeOutJob, [this] { urlFetchTimedOut(); },
        QRSTime::currentTimeServer() + doubleForKey(hub.getParameters(), "urlFetchTimeout"));
}

// The buying goes on in the web shop, so for this popup the purchase ends as a failed one, which
// cleans up and closes it.
void LumiqHubPromoPopup::onLumiqHubOpened() {
    unblockTouchHandling();
    onPurchaseFailed();
}

void LumiqHubPromoPopup::urlFetchTimedOut() {
    unblockTouchHandling();
    // Closes and cancels the basket request first, so that the general page is opened with no
    // basket still being waited for.
    onPurchaseFailed();
    LumiqHubController::get().openLumiqHub("urlFetchTimeout");
}

void LumiqHubPromoPopup::onPurchaseSuccess() {
    InAppMenuHandler::onPurchaseSuccess();
    resetAndCleanup();
    close();
}

void LumiqHubPromoPopup::onPurchaseFailed() {
    InAppMenuHandler::onPurchaseFailed();
    resetAndCleanup();
    close();
}

// Calls the base's failure handling directly, because this class's own onPurchaseFailed would
// close the popup.
void LumiqHubPromoPopup::onPurchaseCancelled() {
    // Back to the choice.
    InAppMenuHandler::onPurchaseFailed();
    purchaseProductId.clear();
    unblockTouchHandling();
}

// Drops the request, the observer and the job together: whichever of address and timeout comes
// first takes the other away, and neither reaches a popup that has finished.
void LumiqHubPromoPopup::resetAndCleanup() {
    packageCell_.reset();
    LumiqHubController::get().cancelBasketUrl();
    removeObserver(kNotificationLumiqHubURLReceived);
    unscheduleThreadJob(kTimeOutJob);
}

void LumiqHubPromoPopup::exitMenu() {
    // Has to come before onPurchaseFailed, whose cleanup lets go of the cell.
    if (packageCell_) packageCell_->setEnabled(true);
    onPurchaseFailed();
}

void LumiqHubPromoPopup::close() {
    // An outcome can arrive when the popup has already left its parent; there is nothing to close
    // then.
    if (getParent()) exitMenuWithCallback({});
}
