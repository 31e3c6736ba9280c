#pragma once

#include <optional>
#include <string>

#include "Base/content/LocalizedProfile.h"

/// Something that is bought with gems: a look or a collectible.
class ItemProfile : public LocalizedProfile {
public:
    explicit ItemProfile(const engine::ValueMap& record);

    virtual std::string getName() const { return name; }
    virtual int getPriceGems() const { return priceGems; }
    /// The price after the discount that applies to this NPC, if any does; rounded down.
    virtual int getDiscountedPriceGems(std::optional<int> npcId = std::nullopt) const;

    /// What a running discount leaves of a price for an NPC, or for everyone without one. The store's discount event
    /// installs it; without it, prices are whole.
    static inline int (*discountedPrice)(int regularPrice, std::optional<int> npcId) = nullptr;

    std::string name;
    int priceGems;
};
