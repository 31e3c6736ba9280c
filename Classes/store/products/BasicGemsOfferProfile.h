#pragma once

#include "store/products/BaseOfferProfile.h"

/// A package of gems.
class BasicGemsOfferProfile : public BaseOfferProfile {
public:
    explicit BasicGemsOfferProfile(const engine::ValueMap& record) : BaseOfferProfile(record) {}
};
