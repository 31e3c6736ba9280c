/*
 * Overwrites fields from a translation entry; the integer variant passes the current value as the
 * default, which a missing key then yields.
 */
#include "Base/content/LocalizedProfile.h"

#include "Base/values/ValueAccessors.h"

using engine::ValueMap;

void LocalizedProfile::setLocalizedTextIfItExists(const ValueMap& entry, std::string& field, std::string_view key) {
    if (std::string text = stringForKey(entry, key); !text.empty()) field = std::move(text);
}

void LocalizedProfile::setLocalizedIntIfItExists(const ValueMap& entry, int& field, std::string_view key) {
    field = intForKey(entry, key, field);
}
