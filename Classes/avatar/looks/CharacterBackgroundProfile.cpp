/*
 * Reads a background's picture name and description from its record; a translation entry replaces
 * the description alone, not the name.
 */
#include "avatar/looks/CharacterBackgroundProfile.h"

#include "Base/values/ValueAccessors.h"

CharacterBackgroundProfile::CharacterBackgroundProfile(const engine::ValueMap& record)
    : CharacterLookProfile(record),
      imageName(stringForKey(record, "imageName")),
      description_(stringForKey(record, "description")) {}

void CharacterBackgroundProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description_, "description");
}
