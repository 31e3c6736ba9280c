#pragma once

#include <vector>

#include "Base/saving/Saved.h"

/// Which seasonal sale the player was last offered, and whether they have bought it. Times are server seconds.
class SeasonalOfferState : public Saved<> {
public:
    static SeasonalOfferState& get();

    void listFields(FieldList& field) override;

    /// The start of the last sale that was activated.
    double activationTimestamp = 0;
    /// The "seasonalOffers" ids that the player was offered in it, in order. They may outlive their season, and name
    /// records that are gone.
    std::vector<int> offeredProfileIds;
    /// When a purchase ended a sale; 0 after a new one started.
    double purchasedTimestamp = 0;
};
