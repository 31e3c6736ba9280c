#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {

bool EventListenerCustom::init(std::string_view eventName, Callback callback, int priority) {
    eventName_ = eventName;
    callback_ = std::move(callback);
    priority_ = priority;
    return true;
}

EventDispatcher::~EventDispatcher() {
    // What a callback holds may come back here as it dies, and must find the dispatcher empty but whole.
    const auto listeners = std::exchange(listeners_, {});
}

EventListenerCustom* EventDispatcher::addEventListener(std::string_view eventName,
                                                       EventListenerCustom::Callback callback, int priority) {
    const auto listener = makeManaged<EventListenerCustom>();
    listener->init(eventName, std::move(callback), priority);
    auto& list = listeners_[listener->eventName_];
    list.insert(std::ranges::upper_bound(list, priority, {}, &EventListenerCustom::priority_), listener);
    return listener;
}

void EventDispatcher::removeEventListener(EventListenerCustom* listener) {
    if (!listener) return;
    const auto list = listeners_.find(listener->eventName_);
    if (list == listeners_.end()) return;

    const AutoManagedPtr<EventListenerCustom> removed = listener;
    removed->registered_ = false;
    std::erase(list->second, removed);
    if (list->second.empty()) listeners_.erase(list);
}

void EventDispatcher::dispatchEvent(const EventCustom& event) {
    if (!enabled_ && !event.posted) return;
    const auto list = listeners_.find(event.name);
    if (list == listeners_.end()) return;
    for (const EventListenerCustom* listener : std::vector(list->second)) {
        if (listener->registered_) listener->callback_(event);
    }
}

}  // namespace engine
