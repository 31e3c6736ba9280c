#pragma once

#include <string>

#include "Base/content/Profile.h"

class InAppProductProfile;

/// Something that is sold for money.
class BaseOfferProfile : public Profile {
public:
    explicit BaseOfferProfile(const engine::ValueMap& record);

    /// Links the offer to its product, once all tables are loaded. Null when there is no such product.
    InAppProductProfile* loadInAppProductProfile();

    // Of the product; empty or 0 without one.
    std::string getProductId() const;
    std::string getDisplayPrice() const;
    double getPriceInDollars() const;

    /// Gives the player what they have paid for.
    virtual void onPurchaseCompleted(double time, int quantity) const = 0;
    virtual void addTotalMoneySpentForResource() const = 0;

    int inAppProductProfileId;
    InAppProductProfile* inAppProduct = nullptr;
    /// Gems for each unit bought.
    int gain;
};
