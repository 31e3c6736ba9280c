/*
 * Reads a sale package from its record and looks up the gem package behind it by id at each call,
 * without keeping the pointer.
 */
#include "store/seasonal/SeasonalOfferProfile.h"

#include "Base/values/ValueAccessors.h"
#include "store/products/BasicGemsOfferProfile.h"

SeasonalOfferProfile::SeasonalOfferProfile(const engine::ValueMap& record)
    : Profile(record),
      extraAmount(intForKey(record, "extraAmount")),
      extraPercent(intForKey(record, "extraPercent")),
      gemsOfferId(intForKey(record, "gemsOfferId")) {}

const BasicGemsOfferProfile* SeasonalOfferProfile::getBasicGemsOfferProfile() const {
    return BasicGemsOfferProfile::find(gemsOfferId);
}

// Null covers both a missing package and one without a product.
const BasicGemsOfferProfile* SeasonalOfferProfile::getSellablePackage() const {
    const BasicGemsOfferProfile* package = getBasicGemsOfferProfile();
    return package && package->inAppProduct ? package : nullptr;
}
