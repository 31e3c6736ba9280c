#pragma once

#include "store/offers/OfferPackageCell.h"

/// The seasonal sale's banner in the gem shop: the featured package with its extra gems, in the season's art. A tap
/// opens the sale's popup.
class SeasonalPackageCell : public OfferPackageCell {
public:
    static SeasonalPackageCell* create();
    bool init();

private:
    void setAppearance();
};
