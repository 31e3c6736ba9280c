#pragma once

#include "Base/content/Profile.h"

class BasicGemsOfferProfile;

/// One package of a seasonal sale: a gem package of the shop, sold with a fixed number of extra gems.
class SeasonalOfferProfile : public Profile {
public:
    explicit SeasonalOfferProfile(const engine::ValueMap& record);

    /// Null when the package is missing.
    const BasicGemsOfferProfile* getBasicGemsOfferProfile() const;
    /// The package, when it exists and has a product in the store.
    const BasicGemsOfferProfile* getSellablePackage() const;

    int extraAmount = 0;
    /// For texts and analytics only: the extra gems are `extraAmount`.
    int extraPercent = 0;
    int gemsOfferId = 0;
};
