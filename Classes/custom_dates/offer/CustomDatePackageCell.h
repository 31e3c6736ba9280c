#pragma once

#include "store/offers/OfferPackageCell.h"

/// The custom-date offer's banner among the gem shop's featured ones: its gems and its price. The shop takes its
/// node "bannerCell" and wires its button. Null without a package to sell.
class CustomDatePackageCell : public OfferPackageCell {
public:
    static CustomDatePackageCell* create();
    bool init();
};
