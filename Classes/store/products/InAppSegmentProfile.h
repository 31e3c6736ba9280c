#pragma once

#include <string>
#include <vector>

#include "Base/content/Profile.h"

/// What one cell of the gem shop sells, and how it is dressed.
struct GemsShopOfferParameters {
    explicit GemsShopOfferParameters(const engine::ValueMap& entry);

    int gemsOfferId;
    /// What the web shop sells in its place.
    int lumiqHubGemsOfferId;
    /// In English.
    std::string extraText;
    bool popular;
    bool best;
};

/// The gem packages that one segment of players is offered.
class InAppSegmentProfile : public Profile {
public:
    explicit InAppSegmentProfile(const engine::ValueMap& record);

    std::vector<GemsShopOfferParameters> basicShopOffers;
    GemsShopOfferParameters featuredShopOffer;
    int quickPurchaseOfferId;
    std::vector<int> popcornQuickPurchaseOfferIds;
};
