/*
 * Reads the two integer ids of a content record at construction.
 */
#include "Base/content/Profile.h"

#include "Base/values/ValueAccessors.h"

Profile::Profile(const engine::ValueMap& record)
    : profileId(intForKey(record, "profileId")), variantId(intForKey(record, "variantId")) {}
