#pragma once

#include "store/purchase/InAppMenuHandler.h"

/// Sets a package of the shop against what the web shop gives for the same money.
class LumiqHubPromoPopup : public InAppMenuHandler {
public:
    static LumiqHubPromoPopup* create(engine::MenuItem& button, const BaseOfferProfile& offer,
                                      const BaseOfferProfile& hubOffer);
};
