/*
 * Fills the quick purchase menu with the sale's packages. They are fetched once, in
 * `initializeVariables`, which must run before the rows are laid out and reported, since both work
 * from that list. `SeasonalPackageRows` does this work for the popup too.
 */
#include "store/seasonal/SeasonalOfferPopcornQuickPurchaseMenu.h"

#include "store/seasonal/SeasonalOfferController.h"
#include "store/seasonal/SeasonalPackageRows.h"
#include "store/shop/RedesignedGemsInAppMenu.h"

using namespace engine;

SeasonalOfferPopcornQuickPurchaseMenu* SeasonalOfferPopcornQuickPurchaseMenu::create(
    const QuickPurchaseRequest& request) {
    return createObjectFunction<SeasonalOfferPopcornQuickPurchaseMenu>(request);
}

void SeasonalOfferPopcornQuickPurchaseMenu::initializeVariables() {
    offers_ = SeasonalOfferController::get().getSegmentSpecificOffers();
}

void SeasonalOfferPopcornQuickPurchaseMenu::setAppearance() {
    SeasonalPackageRows::setAppearance(*this, offers_, "quickPurchaseHeaderLabelColor");
}

void SeasonalOfferPopcornQuickPurchaseMenu::reportOfferShownAnalytics() const {
    SeasonalPackageRows::reportOfferShownAnalytics(offers_, "QPPopUp");
}

void SeasonalOfferPopcornQuickPurchaseMenu::addObservers() {
    BasePopcornQuickPurchaseMenu::addObservers();
    addObserver(kNotificationSeasonalOfferEnded, &SeasonalOfferPopcornQuickPurchaseMenu::offerEnded);
    addObserver(kNotificationInAppOnEnter, &SeasonalOfferPopcornQuickPurchaseMenu::exitMenu);
}

void SeasonalOfferPopcornQuickPurchaseMenu::onPurchaseFailed() {
    BasePopcornQuickPurchaseMenu::onPurchaseFailed();
    // The sale may have ended while the purchase was under way, so its state is asked again once
    // the base class has dealt with the failure.
    if (!SeasonalOfferController::get().isActive()) offerEnded();
}
