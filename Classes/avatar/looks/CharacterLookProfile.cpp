/*
 * Supplies what all look items share, working through the virtual `getLook` and
 * `getOutfitCategory` so that each subclass only has to provide its data.
 */
#include "avatar/looks/CharacterLookProfile.h"

#include "Base/values/ValueAccessors.h"
#include "avatar/looks/PlayerLook.h"

CharacterLookProfile::CharacterLookProfile(const engine::ValueMap& record)
    : ItemProfile(record), featureTag(stringForKey(record, "featureTag")) {}

bool CharacterLookProfile::hasPurchaseSpecialEffects() const {
    const OutfitCategory category = getOutfitCategory();
    return category == OutfitCategory::Premium || category == OutfitCategory::Exclusive;
}

void CharacterLookProfile::addDLCIds(std::set<int>& ids) const {
    // An item without a look, such as a background, adds just its own id.
    if (const PlayerLook* look = getLook()) look->addDLCIds(ids);
    ids.insert(profileId);
}

CharacterGender CharacterLookProfile::readWearerGender(const engine::ValueMap& record) {
    const std::string gender = stringForKey(record, "gender");
    // Only the first letter counts: "male" and "M" give Male, and an empty text gives Female.
    return gender.starts_with('m') || gender.starts_with('M') ? CharacterGender::Male : CharacterGender::Female;
}

bool CharacterLookProfile::readsDefaultCost(const engine::ValueMap& record) {
    return stringForKey(record, "priceGems") == "outfitCost";
}
