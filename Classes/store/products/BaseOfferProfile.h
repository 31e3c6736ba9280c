#pragma once

#include "Base/content/Profile.h"

class InAppProductProfile;

/// Something that is sold for money.
class BaseOfferProfile : public Profile {
public:
    explicit BaseOfferProfile(const engine::ValueMap& record);

    /// Links the offer to its product, once all tables are loaded. Null when there is no such product.
    InAppProductProfile* loadInAppProductProfile();
    virtual void addTotalMoneySpentForResource() const;

    int inAppProductProfileId;
    InAppProductProfile* inAppProduct = nullptr;
    /// Gems for each unit bought.
    int gain;
};
