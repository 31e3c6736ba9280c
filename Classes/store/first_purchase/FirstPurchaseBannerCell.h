#pragma once

#include "Base/layout/QELLayer.h"

class BaseOfferProfile;
class BasicGemsOfferProfile;

/// The starter pack's banner. The shop takes its node "bannerCell" and wires its button.
class FirstPurchaseBannerCell : public QELLayer {
public:
    static FirstPurchaseBannerCell* create(const BaseOfferProfile& offer, const BasicGemsOfferProfile* originalPrice);
    bool init(const BaseOfferProfile& offer, const BasicGemsOfferProfile* originalPrice);
};
