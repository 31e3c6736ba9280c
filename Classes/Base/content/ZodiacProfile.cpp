/*
 * Fills a sign's name and icons from its record; a localized entry may later replace the name, but
 * leaves the icons alone.
 */
#include "Base/content/ZodiacProfile.h"

#include "Base/values/ValueAccessors.h"

ZodiacProfile::ZodiacProfile(const engine::ValueMap& record)
    : LocalizedProfile(record),
      zodiacName(stringForKey(record, "zodiacName")),
      smallIcon(stringForKey(record, "smallIcon")),
      bigIcon(stringForKey(record, "bigIcon")) {}

void ZodiacProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, zodiacName, "zodiacName");
}
