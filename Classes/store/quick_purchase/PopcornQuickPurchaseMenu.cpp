/*
 * Fills the menu with the packages chosen for the player's segment, and remembers which of them
 * were really shown. That list is built once during init and reported each time the menu enters
 * the screen.
 */
#include "store/quick_purchase/PopcornQuickPurchaseMenu.h"

#include "Base/util/JsonHelpers.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/InAppSegmentationController.h"

using namespace engine;

PopcornQuickPurchaseMenu* PopcornQuickPurchaseMenu::create(const QuickPurchaseRequest& request) {
    return createObjectFunction<PopcornQuickPurchaseMenu>(request);
}

void PopcornQuickPurchaseMenu::setAppearance() {
    const InAppSegmentProfile* segment = InAppSegmentationController::get().getUserInAppSegment();
    if (!segment) return;

    const std::vector<int>& ids = segment->popcornQuickPurchaseOfferIds;
    // The position in the segment's list picks the nodes: the third id, at i = 2, fills
    // "amountNode_2", "amount_2" and "buyButton_2".
    for (int i = 0; i < std::ssize(ids); ++i) {
        const BasicGemsOfferProfile* offer = BasicGemsOfferProfile::find(ids[i]);
        Node* amountRow = findNode("amountNode_%d", i);
        // A gap does not move the later packages up, as each keeps the number of its place. What
        // is skipped is not reported as offered either.
        if (!offer || !amountRow) continue;
        setPackage(*offer, *amountRow, "_" + std::to_string(i));
        offeredProductIds_.push_back(offer->getProductId());
    }
}

void PopcornQuickPurchaseMenu::reportOfferShownAnalytics() const {
    AnalyticsController::offerShown("Normal", "QPPopUp", orvautils::json::fromStringVector(offeredProductIds_));
}
