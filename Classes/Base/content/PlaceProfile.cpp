/*
 * Copies a place's name, file and layer class out of its content record at construction.
 */
#include "Base/content/PlaceProfile.h"

#include "Base/values/ValueAccessors.h"

PlaceProfile::PlaceProfile(const engine::ValueMap& record)
    : Profile(record),
      name(stringForKey(record, "name")),
      fileName(stringForKey(record, "fileName")),
      className(stringForKey(record, "className")) {}
