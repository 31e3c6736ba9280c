/*
 * Builds a whole look from its record, where only a gender of exactly "m" gives Male, and "M" or
 * an empty text gives Female.
 */
#include "avatar/looks/CharacterFullLookProfile.h"

#include "Base/values/ValueAccessors.h"
#include "avatar/looks/PlayerLook.h"

CharacterFullLookProfile::CharacterFullLookProfile(const engine::ValueMap& record)
    : CharacterLookProfile(record),
      gender(stringForKey(record, "gender") == "m" ? CharacterGender::Male : CharacterGender::Female),
      bodyType(intForKey(record, "bodyType")),
      look_(engine::makeManaged<PlayerLook>(valueMapForKey(record, "look"))) {}
