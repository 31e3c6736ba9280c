#pragma once

#include <string>

#include "store/products/BaseOfferProfile.h"

/// What is sold to a player who likes a locked premium NPC: the match itself or, where the parameters say so, gems.
class PremiumOfferProfile : public BaseOfferProfile {
public:
    explicit PremiumOfferProfile(const engine::ValueMap& record);

    bool isAwardingGems() const;
    /// The NPC whom it unlocks and matches is the one that was swiped last.
    void onPurchaseCompleted(double time, int quantity) const override;
    void addTotalMoneySpentForResource() const override;

    /// The picture of the gems.
    std::string thumbName;
};
