/*
 * Reads one mood from its content record; the name is what CustomDateProfile::getDateMoodByName
 * compares.
 */
#include "custom_dates/model/DateMood.h"

#include "Base/values/ValueAccessors.h"

DateMood::DateMood(const engine::ValueMap& record)
    : icon(stringForKey(record, "icon")),
      description(stringForKey(record, "description")),
      name(stringForKey(record, "name")),
      hotnessThreshold(intForKey(record, "hotnessThreshold")) {}
