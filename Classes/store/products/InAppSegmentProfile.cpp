/*
 * Reads one segment's gem offers from its record: a featured cell, the basic cells and the offer
 * ids for quick purchases.
 */
#include "store/products/InAppSegmentProfile.h"

#include "Base/values/ValueAccessors.h"

using namespace engine;

GemsShopOfferParameters::GemsShopOfferParameters(const ValueMap& entry)
    : gemsOfferId(intForKey(entry, "gemsOfferId")),
      lumiqHubGemsOfferId(intForKey(entry, "lumiqHubGemsOfferId")),
      extraText(stringForKey(entry, "extraText")),
      popular(boolForKey(entry, "popular")),
      best(boolForKey(entry, "best")) {}

InAppSegmentProfile::InAppSegmentProfile(const ValueMap& record)
    : Profile(record),
      featuredShopOffer(valueMapForKey(record, "featuredShopOffer")),
      quickPurchaseOfferId(intForKey(record, "quickPurchaseOfferId")),
      popcornQuickPurchaseOfferIds(
          getIntVectorFromValueVector(valueVectorForKey(record, "popcornQuickPurchaseOfferIds"))) {
    // Cells keep the record's order, and InAppSegmentationController searches them in that order,
    // so the earlier of two cells with the same product is found.
    for (const Value& entry : valueVectorForKey(record, "basicShopOffers")) {
        basicShopOffers.emplace_back(entry.asValueMap());
    }
}
