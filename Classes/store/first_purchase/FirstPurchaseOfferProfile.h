#pragma once

#include "Base/content/Profile.h"

/// One variant of the first-purchase offer.
class FirstPurchaseOfferProfile : public Profile {
public:
    explicit FirstPurchaseOfferProfile(const engine::ValueMap& record) : Profile(record) {}
};
