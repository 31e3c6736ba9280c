/*
 * Reads an outfit from its record and works out its price and category name. The price is looked
 * up on each call when the outfit has a cost category, so it follows the parameters instead of the
 * record.
 */
#include "avatar/looks/CharacterOutfitProfile.h"

#include "Base/content/Parameters.h"
#include "avatar/looks/PlayerLook.h"

namespace {
constexpr int kUnlistedCategoryPrice = 10;
}

std::string CharacterOutfitProfile::getOutfitCategoryName(OutfitCategory category) {
    switch (category) {
        case OutfitCategory::Basic: return "Basic";
        case OutfitCategory::Stylish: return "Stylish";
        case OutfitCategory::Premium:
        case OutfitCategory::Exclusive: return "Premium";
    }
    // Reached only by a number outside the enum, which the constructor's conversion from int lets
    // through.
    return {};
}

CharacterOutfitProfile::CharacterOutfitProfile(const engine::ValueMap& record)
    : CharacterLookProfile(record),
      gender(readWearerGender(record)),
      costCategory(stringForKey(record, "costCategory")),
      bodyType(intForKey(record, "bodyType")),
      look_(engine::makeManaged<PlayerLook>()),
      category_(OutfitCategory{intForKey(record, "category")}),
      description_(stringForKey(record, "description")),
      usesDefaultCost_(readsDefaultCost(record)) {
    // The look starts out empty and gets clothes only, unlike a hairstyle's, which is built from a
    // whole "look" map.
    look_->setClothesIdsFromValueMap(valueMapForKey(record, "clothIds"));
}

void CharacterOutfitProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description_, "description");
    setLocalizedTextIfItExists(entry, name, "name");
}

// Without a cost category the record's own price holds. A category listed at 15 costs 15, and one
// that is not listed costs 10.
int CharacterOutfitProfile::getPriceGems() const {
    if (costCategory.empty()) return priceGems;
    return intForKey(Parameters::get().getSection("dressPricePerCategory"), costCategory, kUnlistedCategoryPrice);
}
