#pragma once

#include "store/offers/OfferPackageCell.h"

/// The show's offer among the gem shop's featured banners: its gems and its price.
class DatingShowOfferCell : public OfferPackageCell {
public:
    static DatingShowOfferCell* create() { return engine::createObjectFunction<DatingShowOfferCell>(); }
    bool init();
};
