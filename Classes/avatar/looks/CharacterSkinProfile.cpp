/*
 * Turns the record's "look" entry into one PlayerLook, which getLook() hands out without copying.
 */
#include "avatar/looks/CharacterSkinProfile.h"

#include "Base/values/ValueAccessors.h"
#include "avatar/looks/PlayerLook.h"

CharacterSkinProfile::CharacterSkinProfile(const engine::ValueMap& record)
    : CharacterLookProfile(record), look_(engine::makeManaged<PlayerLook>(valueMapForKey(record, "look"))) {}
