#pragma once

#include "store/products/BaseOfferProfile.h"

/// A package of gems.
class BasicGemsOfferProfile : public BaseOfferProfile {
public:
    using BaseOfferProfile::BaseOfferProfile;

    /// Null when there is none of that id.
    static const BasicGemsOfferProfile* find(int id);

    void onPurchaseCompleted(double time, int quantity) const override;
    void addTotalMoneySpentForResource() const override;
};
