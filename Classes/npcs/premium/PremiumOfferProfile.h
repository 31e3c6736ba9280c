#pragma once

#include "store/products/BaseOfferProfile.h"

/// The store offer that unlocks a premium NPC.
class PremiumOfferProfile : public BaseOfferProfile {
public:
    explicit PremiumOfferProfile(const engine::ValueMap& record) : BaseOfferProfile(record) {}

    bool isAwardingGems() const;
    void onPurchaseCompleted(double time, int quantity) const override;
    void addTotalMoneySpentForResource() const override;
};
