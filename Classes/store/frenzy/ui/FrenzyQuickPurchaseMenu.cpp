/*
 * Places the banner in a popup at a height that depends on where the purchase was opened. Entering
 * reports the offer, if there is a package. Leaving tells the controller that the player declined,
 * unless the discount was activated during this event.
 */
#include "store/frenzy/ui/FrenzyQuickPurchaseMenu.h"

#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/offers/OffersController.h"
#include "store/products/BaseOfferProfile.h"

using namespace engine;

FrenzyQuickPurchaseMenu* FrenzyQuickPurchaseMenu::create(QuickPurchaseMenuLocation location) {
    return createObjectFunction<FrenzyQuickPurchaseMenu>(location);
}

bool FrenzyQuickPurchaseMenu::init(QuickPurchaseMenuLocation location) {
    if (!BaseFrenzyOfferBanner::init(/*overlay=*/true)) return false;
    isPopup = true;
    shownAsPopup = true;
    setMenuLocation(location);
    addChild(&rootNode());
    return true;
}

// The location's number indexes both tables, so their entries must follow the order of the enum.
// The share applies to the height below the top safe area: with a share of 0.5, a height of 800
// and a margin of 40, the banner's y is 400 - 20 = 380, plus the offset.
void FrenzyQuickPurchaseMenu::setMenuLocation(QuickPurchaseMenuLocation location) {
    const auto index = static_cast<int>(location);
    const float share = OffersController::quickPurchaseRelativePositionsY[index];
    const float offset = OffersController::quickPurchaseOffsetsY[index];
    const Size size = getContentSize();
    rootNode().setPosition(size.width * 0.5f,
                           size.height * share + offset - share * IosFunctions::getSafeAreaTopMargin());
}

void FrenzyQuickPurchaseMenu::onEnter() {
    BaseFrenzyOfferBanner::onEnter();
    if (const BaseOfferProfile* package = FrenzyOfferController::get().getOfferProfile()) {
        AnalyticsController::offerShown("Frenzy", "QPPopUp", package->getProductId(), package->getPriceInDollars());
    }
}

void FrenzyQuickPurchaseMenu::exitMenu() {
    InAppMenuHandler::exitMenu();
    FrenzyOfferController& frenzy = FrenzyOfferController::get();
    // A purchase also activates the discount, and closing after it must not count as declining.
    if (!frenzy.discountActivatedThisEvent()) frenzy.declinedForPremiumContent();
}

void FrenzyQuickPurchaseMenu::setHeaderState() {
    setHeader(HeaderRightState::ShowGems);
}
