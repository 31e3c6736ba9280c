#pragma once

#include <string_view>

#include "engine/core/Value.h"

class BaseOfferProfile;
class BasicGemsOfferProfile;
class InAppSegmentProfile;

inline constexpr std::string_view kNotificationInAppSegmentChanged = "inAppSegmentChanged";

/// The section "IAP" of the parameters.
const engine::ValueMap& getStoreParameters();

/// Decides which segment's gem packages the player sees, and finds the offer behind a product of the store.
class InAppSegmentationController {
public:
    static InAppSegmentationController& get();

    /// Takes the first segment whose requirements the player meets. When there is none, the old one stays.
    void updateUserSegment();
    /// Null until a segment has been chosen.
    const InAppSegmentProfile* getUserInAppSegment() const;

    // Each looks where the one before it looks, and further: the player's shop, all gem packages, premium NPCs.
    const BasicGemsOfferProfile* getGemsShopOfferProfileWithProductId(std::string_view productId) const;
    const BasicGemsOfferProfile* getBasicGemsOfferProfileWithProductId(std::string_view productId) const;
    const BaseOfferProfile* getOfferedProfileWithProductId(std::string_view productId) const;
};
