/*
 * Carries what both offer popups do: fill in the texts and prices, report the offer as shown, and
 * close when it ends. initOffer has to succeed before anything else here is used, because the
 * other methods read profile_ without a test. The profile is not copied and must outlive the
 * popup.
 */
#include "store/first_purchase/FirstPurchasePopup.h"

#include "Base/localization/LocalizedText.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/first_purchase/FirstPurchaseOfferProfile.h"
#include "store/first_purchase/FirstPurchaseSaveBadge.h"
#include "store/products/BasicGemsOfferProfile.h"

using namespace engine;

bool FirstPurchasePopup::initOffer(std::string_view layoutFile, const FirstPurchaseOfferProfile& profile,
                                   Callback onPurchased) {
    if (!initPopup(layoutFile, {.exit = Exit::AtOnce})) return false;
    backKeyAction = BackKeyAction::Ignore;
    profile_ = &profile;
    // The qualified call skips any exitMenu override in a derived popup, so what such a popup does
    // when the player closes it does not happen after a purchase.
    successCallback = [this, onPurchased = std::move(onPurchased)] {
        InAppMenuHandler::exitMenu();
        if (onPurchased) onPurchased();
    };
    // Needs profile_, so it comes after the assignment above.
    refreshInAppPrices();
    return true;
}

Handler FirstPurchasePopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"offerButtonClicked", &FirstPurchasePopup::packageClicked}},
                  InAppMenuHandler::getHandleForSelector(name));
}

void FirstPurchasePopup::refreshInAppPrices() {
    const BasicGemsOfferProfile* offer = profile_->getBasicGemsOfferProfile();
    // Without a gem offer there is nothing to sell, and the layout's own texts stay.
    if (!offer) return;
    setLabel("offerButtonLabel", LocalizedText::createAndTranslate(profile_->offerButtonText));
    setLabel("gemsAmountLabel",
             LocalizedText::createFromInteger(offer->gain, "", " " + LocalizedText::createAndTranslate("GEMS").text));
    sell(*offer, node("offerButton"), node<Label>("priceLabel"));

    const std::string original = profile_->getOriginalPrice(profile_->getOriginalPriceGemsOfferProfile());
    setLabel("originalPriceLabel", original);
    node("originalPriceLabel").setVisible(!original.empty());
}

void FirstPurchasePopup::onEnter() {
    InAppMenuHandler::onEnter();
    if (const BasicGemsOfferProfile* offer = profile_->getBasicGemsOfferProfile()) {
        AnalyticsController::offerShown("FirstPurchase", profile_->isOneTime() ? "OneTimeOffer" : "StarterPack",
                                        offer->getProductId(), offer->getPriceInDollars());
    }
    FirstPurchaseSaveBadge::addTo(node("saveBadgeHolder"));
}

void FirstPurchasePopup::addObservers() {
    InAppMenuHandler::addObservers();
    addObserver(kNotificationFirstPurchaseOfferEnded, &FirstPurchasePopup::closeUnlessBuying);
}

// While a purchase is pending the popup stays open, and successCallback closes it later. This
// exitMenu is the virtual one, so a derived popup's override does run here.
void FirstPurchasePopup::closeUnlessBuying() {
    if (!isPurchasePending) exitMenu();
}
