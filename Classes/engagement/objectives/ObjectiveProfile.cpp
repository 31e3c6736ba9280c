/*
 * Turns a content record into the event name and the filters by which an objective counts
 * progress, skipping malformed filter entries.
 */
#include "engagement/objectives/ObjectiveProfile.h"

#include "Base/values/ValueAccessors.h"

using engine::ValueMap;

namespace {

// A missing or non-scalar entry gives an empty text instead of failing.
std::string textOf(const ValueMap& map, std::string_view key) {
    const engine::Value* value = tryGetValue(map, key);
    return value && value->isScalar() ? value->asString() : std::string();
}

}  // namespace

ObjectiveProfile::ObjectiveProfile(const ValueMap& record)
    : LocalizedProfile(record),
      trackingEvent(stringForKey(record, "trackingEvent")),
      eventFilter(stringForKey(record, "eventFilter")) {
    for (const auto& [name, filter] : valueMapForKey(record, "eventFilters")) {
        if (filter.getType() != engine::Value::Type::Map) continue;
        const ValueMap& terms = filter.asValueMap();
        eventFilters.emplace(name, ComparableValue(textOf(terms, "value"), textOf(terms, "comparison")));
    }
    for (const engine::Value& number : valueVectorForKey(record, "eventFilterNum")) {
        // Kept as decimal text, so the number 7 becomes "7"; entries that are not numbers are
        // dropped.
        if (isValueNumber(number)) eventFilterNum.push_back(std::to_string(number.asInt()));
    }
}
