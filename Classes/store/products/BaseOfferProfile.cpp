/*
 * Reads an offer's gems and product id from its record and answers questions about price through
 * the linked product. Until loadInAppProductProfile has found that product, the getters fall back
 * to empty values.
 */
#include "store/products/BaseOfferProfile.h"

#include "Base/content/GameProfile.h"
#include "Base/values/ValueAccessors.h"
#include "store/products/InAppProductProfile.h"

BaseOfferProfile::BaseOfferProfile(const engine::ValueMap& record)
    : Profile(record),
      inAppProductProfileId(intForKey(record, "inAppProductProfileId")),
      gain(intForKey(record, "gain")) {}

InAppProductProfile* BaseOfferProfile::loadInAppProductProfile() {
    // Stores the result even when it is null, so a failed lookup also clears an earlier link.
    return inAppProduct = GameProfile::get().getProfile(inAppProductProfileId, tables::kInAppProducts);
}

std::string BaseOfferProfile::getProductId() const {
    return inAppProduct ? inAppProduct->productId : "";
}

std::string BaseOfferProfile::getDisplayPrice() const {
    // Read from the product at each call, so a price that changes there shows the next time.
    return inAppProduct ? inAppProduct->localPriceWithCurrency : "";
}

double BaseOfferProfile::getPriceInDollars() const {
    return inAppProduct ? inAppProduct->priceInDollars : 0;
}
