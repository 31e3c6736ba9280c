/*
 * Picks the player's segment from the parameters and finds the offer behind a store product.
 * updateUserSegment leaves only the chosen id in MarketingState, and getUserInAppSegment looks the
 * profile up from it on each call. The product lookups call one another from the narrowest to the
 * widest, so when several offers share a product, the one in the player's own shop wins.
 */
#include "store/products/InAppSegmentationController.h"

#include <utility>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/events/ObserverEventHandler.h"
#include "npcs/premium/PremiumOfferProfile.h"
#include "platform/marketing/MarketingState.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppSegmentProfile.h"

using namespace engine;

const ValueMap& getStoreParameters() {
    return Parameters::get().getSection("IAP");
}

void InAppSegmentationController::updateUserSegment() {
    for (const Value& entry : valueVectorForKey(getStoreParameters(), "segments")) {
        const ValueMap& segment = entry.asValueMap();
        // The order of the segments is their priority, so a broad segment placed early hides the
        // narrower ones after it.
        if (!RequirementsChecker::get().checkIfSatisfied(valueMapForKey(segment, "requirements"))) continue;

        const int id = intForKey(segment, "segmentProfileId");
        // The new id is stored before the notification goes out, so an observer that asks for the
        // segment gets the new one. Choosing the same id again posts nothing.
        if (std::exchange(MarketingState::get().inAppSegmentProfileId, id) != id) {
            postNotification(kNotificationInAppSegmentChanged);
        }
        return;
    }
}

const InAppSegmentProfile* InAppSegmentationController::getUserInAppSegment() const {
    const std::optional<int> id = MarketingState::get().inAppSegmentProfileId;
    return id ? GameProfile::get().getProfile(*id, tables::kInAppSegments) : nullptr;
}

const BasicGemsOfferProfile* InAppSegmentationController::getGemsShopOfferProfileWithProductId(
    std::string_view productId) const {
    const InAppSegmentProfile* segment = getUserInAppSegment();
    if (!segment) return nullptr;
    for (const GemsShopOfferParameters& cell : segment->basicShopOffers) {
        const BasicGemsOfferProfile* offer = BasicGemsOfferProfile::find(cell.gemsOfferId);
        // A cell whose offer or product is missing is passed over, and the search goes on.
        if (offer && offer->inAppProduct && offer->getProductId() == productId) return offer;
    }
    return nullptr;
}

const BasicGemsOfferProfile* InAppSegmentationController::getBasicGemsOfferProfileWithProductId(
    std::string_view productId) const {
    if (const auto* offer = getGemsShopOfferProfileWithProductId(productId)) return offer;
    return GameProfile::get().getBasicGemsOfferProfileWithProductId(productId);
}

const BaseOfferProfile* InAppSegmentationController::getOfferedProfileWithProductId(std::string_view productId) const {
    if (const auto* offer = getBasicGemsOfferProfileWithProductId(productId)) return offer;
    return GameProfile::get().getPremiumOfferProfileWithProductId(productId);
}
