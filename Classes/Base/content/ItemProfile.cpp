#include "Base/content/ItemProfile.h"

#include "Base/values/ValueAccessors.h"
#include "store/frenzy/FrenzyOfferController.h"

ItemProfile::ItemProfile(const engine::ValueMap& record)
    : LocalizedProfile(record), name(stringForKey(record, "name")), priceGems(intForKey(record, "priceGems")) {}

int ItemProfile::getDiscountedPriceGems(std::optional<int> npcId) const {
    const float modifier = FrenzyOfferController::get().getDiscountPercentModifier(npcId);
    return static_cast<int>(static_cast<float>(getPriceGems()) * modifier);
}
