/*
 * Looks up the one package that a request names and prepares the frame to sell it. The subclass
 * then draws it, and the report of the shown offer reads the same profile.
 */
#include "store/quick_purchase/BaseQuickPurchaseMenu.h"

#include "platform/analytics/AnalyticsController.h"
#include "store/products/BasicGemsOfferProfile.h"

bool BaseQuickPurchaseMenu::init(const QuickPurchaseRequest& request) {
    offer_ = BasicGemsOfferProfile::find(request.offerId);
    // The package is checked first, so no frame is built for an unknown id.
    if (!offer_ || !initFrame(request)) return false;
    neededGems_ = static_cast<int>(request.missingGems);
    purchaseProductId = offer_->getProductId();
    // Comes last, as subclasses read offer_ and neededGems_ in it.
    setAppearance(request.location);
    return true;
}

void BaseQuickPurchaseMenu::reportOfferShownAnalytics() const {
    AnalyticsController::offerShown(getAnalyticsOfferType(), "QPPopUp", offer_->getProductId(),
                                    offer_->getPriceInDollars());
}
