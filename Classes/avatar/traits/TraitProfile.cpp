#include "avatar/traits/TraitProfile.h"

#include "Base/values/ValueAccessors.h"

TraitProfile::TraitProfile(const engine::ValueMap& record)
    : LocalizedProfile(record),
      traitName(stringForKey(record, "traitName")),
      traitDescription(stringForKey(record, "traitDescription")),
      startingTrait(boolForKey(record, "startingTrait")),
      ftueOnly(boolForKey(record, "FTUEOnly")) {}

void TraitProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, traitName, "traitName");
    setLocalizedTextIfItExists(entry, traitDescription, "traitDescription");
}
