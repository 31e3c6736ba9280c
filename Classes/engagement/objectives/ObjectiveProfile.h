#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Base/content/LocalizedProfile.h"
#include "Base/util/ComparableValue.h"

/// A goal that counts one kind of progress event (see "Base/events/ProgressEvents.h"). Achievements and tasks build
/// on it. The filters say which of the events count; an empty filter lets every event through.
class ObjectiveProfile : public LocalizedProfile {
public:
    explicit ObjectiveProfile(const engine::ValueMap& record);

    /// The name of the progress event that is counted.
    std::string trackingEvent;
    /// The sender's text filter must equal it, in any letter case.
    std::string eventFilter;
    /// Each named parameter of the event must compare so with the value, as a number or as a text.
    std::unordered_map<std::string, ComparableValue> eventFilters;
    /// The sender's number filter, when it gives one, must be one of these, written in decimals.
    std::vector<std::string> eventFilterNum;
};
