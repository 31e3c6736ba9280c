#include "Base/events/ProgressEvents.h"

#include "Base/events/ObserverEventHandler.h"

using engine::ValueMap;

namespace {

ValueMap progress(int amount, bool setValueIfLarger) {
    return {{"eventAmount", amount}, {"setValueIfLarger", setValueIfLarger}};
}

}  // namespace

void sendEventNotification(std::string_view name, int amount, std::string_view filter, int numberFilter,
                           bool setValueIfLarger) {
    ValueMap event = progress(amount, setValueIfLarger);
    if (!filter.empty()) event["eventFilter"] = filter;
    if (numberFilter != kNoNumberFilter) event["eventNumberFilter"] = numberFilter;
    postNotification(name, event);
}

void sendEventNotification(std::string_view name, const ValueMap& parameters, int amount, bool setValueIfLarger) {
    ValueMap event = progress(amount, setValueIfLarger);
    if (!parameters.empty()) event["eventParameters"] = parameters;
    postNotification(name, event);
}
