/*
 * Reads a hairstyle from its record, leaving the gender and the default cost to helpers of the
 * base class that outfits share.
 */
#include "avatar/looks/CharacterHairstyleProfile.h"

#include "Base/values/ValueAccessors.h"
#include "avatar/looks/PlayerLook.h"

CharacterHairstyleProfile::CharacterHairstyleProfile(const engine::ValueMap& record)
    : CharacterLookProfile(record),
      gender(readWearerGender(record)),
      look_(engine::makeManaged<PlayerLook>(valueMapForKey(record, "look"))),
      category_(OutfitCategory{intForKey(record, "category")}),
      description_(stringForKey(record, "description")),
      usesDefaultCost_(readsDefaultCost(record)) {}

// Updates both texts in place, so later reads of the name and `getDescription` give the
// translation.
void CharacterHairstyleProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description_, "description");
    setLocalizedTextIfItExists(entry, name, "name");
}
