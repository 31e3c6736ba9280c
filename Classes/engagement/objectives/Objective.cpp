/*
 * Turns progress events into a count. The observer set by addObservers passes each event to
 * processEvent, which asks checkWithFilterDict, changes the count and then calls the derived
 * class. The profile is looked up anew at each step, so without one no event is observed or
 * counted.
 */
#include "engagement/objectives/Objective.h"

#include <algorithm>
#include <cstdlib>

#include "Base/values/ValueAccessors.h"
#include "engagement/objectives/ObjectiveProfile.h"

using engine::Value, engine::ValueMap;

namespace {

// Changes only A to Z; other bytes, such as those of accented letters in UTF-8, have to match
// exactly.
char lowerAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool matchesFilter(const Value* parameter, const ComparableValue& filter) {
    if (!parameter) return false;
    switch (parameter->getType()) {
        case Value::Type::Byte:
        case Value::Type::Integer:
        case Value::Type::Unsigned:
            // The filter's value is text: "5" becomes 5, and text that does not start with a
            // number becomes 0.
            return ComparableValue::matches(parameter->asDouble(), std::strtod(filter.value.c_str(), nullptr),
                                            filter.comparison);
        case Value::Type::Float:
        case Value::Type::Double:
            // The sender's number is taken at single precision, as it was measured.
            return ComparableValue::matches(static_cast<double>(parameter->asFloat()),
                                            std::strtod(filter.value.c_str(), nullptr), filter.comparison);
        case Value::Type::String:
            return ComparableValue::matches(parameter->asStringReference(), filter.value, filter.comparison);
        // A value that is neither a number nor text fails the filter, so the event does not count.
        default: return false;
    }
}

}  // namespace

void Objective::addObservers() {
    const ObjectiveProfile* profile = getProfile();
    if (!profile) return;
    // The callback holds a bare `this`, so the registration must not outlive the objective.
    addObserver(profile->trackingEvent, [this](const ValueMap* event) {
        if (event) processEvent(*event);
    });
}

void Objective::removeObservers() {
    if (const ObjectiveProfile* profile = getProfile()) removeObserver(profile->trackingEvent);
}

void Objective::processEvent(const ValueMap& event) {
    if (!checkWithFilterDict(event)) return;
    const int amount = intForKey(event, "eventAmount");
    if (boolForKey(event, "setValueIfLarger")) {
        // From a count of 5, an amount of 3 or 5 ends here without a call to the derived class,
        // and 8 sets the count to 8. In the adding case below, 3 gives 8.
        if (amount <= currentCount) return;
        currentCount = amount;
    } else {
        currentCount += amount;
    }
    // Comes after the change, because the derived class compares the new count with what is
    // needed.
    eventProcessedSuccesfully();
}

// The three filters are joined by "and", and one that the profile leaves empty is skipped.
bool Objective::checkWithFilterDict(const ValueMap& event) const {
    const ObjectiveProfile* profile = getProfile();
    if (!profile) return false;

    if (!profile->eventFilter.empty()) {
        const std::string& filter = stringReferenceForKey(event, "eventFilter");
        // Once the profile asks for a text, an event that carries none fails.
        if (filter.empty() || !equalIgnoringCase(filter, profile->eventFilter)) return false;
    }

    if (!profile->eventFilters.empty()) {
        const ValueMap& parameters = valueMapForKey(event, "eventParameters");
        if (parameters.empty()) return false;
        for (const auto& [name, filter] : profile->eventFilters) {
            // A parameter that the event lacks fails just like one with the wrong value.
            if (!matchesFilter(tryGetValue(parameters, name), filter)) return false;
        }
    }

    if (!profile->eventFilterNum.empty()) {
        // Unlike the other two filters, this one lets an event without a number pass. A number is
        // compared as text, so 7 matches "7" but not "07".
        if (const std::optional<int> number = tryGetInt(event, "eventNumberFilter")) {
            if (std::ranges::find(profile->eventFilterNum, std::to_string(*number)) == profile->eventFilterNum.end())
                return false;
        }
    }
    return true;
}

float Objective::getPercentage() const {
    // Tested first, so a collected task stays at 100 even if its need changes later.
    if (isFinished()) return 100;
    const int needed = getNeeded();
    // Guards the division below.
    if (needed == 0) return 100;
    // 1 of 4 gives 25; 7 of 5 would give 140 and is held at 100.
    return std::min(static_cast<float>(currentCount) * 100.f / static_cast<float>(needed), 100.f);
}
