/*
 * Reads an item's name and price, and applies the installed discount function, if any, to the
 * price from the virtual getter.
 */
#include "Base/content/ItemProfile.h"

#include "Base/values/ValueAccessors.h"

ItemProfile::ItemProfile(const engine::ValueMap& record)
    : LocalizedProfile(record), name(stringForKey(record, "name")), priceGems(intForKey(record, "priceGems")) {}

int ItemProfile::getDiscountedPriceGems(std::optional<int> npcId) const {
    return discountedPrice ? discountedPrice(getPriceGems(), npcId) : getPriceGems();
}
