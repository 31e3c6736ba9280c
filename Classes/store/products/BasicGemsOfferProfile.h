#pragma once

#include <string_view>

#include "store/products/BaseOfferProfile.h"

/// A package of gems.
class BasicGemsOfferProfile : public BaseOfferProfile {
public:
    using BaseOfferProfile::BaseOfferProfile;

    /// Null when there is none of that id.
    static const BasicGemsOfferProfile* find(int id);
    /// The package of that id, when it is the one that sells the product; null otherwise.
    static const BasicGemsOfferProfile* findSelling(int id, std::string_view productId);

    void onPurchaseCompleted(double time, int quantity) const override;
    void addTotalMoneySpentForResource() const override;
};
