#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Ref.h"

namespace engine {

/// A named event. Its name and data belong to the sender and last as long as the dispatch.
struct EventCustom {
    std::string_view name;
    const void* data = nullptr;
    bool posted = false;  ///< Marks the game's own events, the only ones that are delivered during a transition.
};

/// One subscription to one event name: the handle by which it is removed.
class EventListenerCustom : public Ref {
public:
    using Callback = std::function<void(const EventCustom&)>;

    bool init(std::string_view eventName, Callback callback, int priority);
    const std::string& getListenerId() const { return eventName_; }

private:
    friend class EventDispatcher;

    std::string eventName_;
    Callback callback_;
    int priority_ = 0;
    bool registered_ = true;
};

/// Delivers named events, at once and depth first, on the main thread.
///
/// Listeners are called by rising priority, and within one priority in the order in which they were added. One that
/// is added during a dispatch hears every later event, nested ones too, but not the one under way; one that is removed
/// is never called again.
class EventDispatcher {
public:
    ~EventDispatcher();

    /// The dispatcher owns the listener until it is removed.
    EventListenerCustom* addEventListener(std::string_view eventName, EventListenerCustom::Callback callback,
                                          int priority);
    /// Null is ignored.
    void removeEventListener(EventListenerCustom* listener);

    void dispatchEvent(const EventCustom& event);

    /// Off while a transition runs: touches, keys and unmarked events are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    std::map<std::string, std::vector<AutoManagedPtr<EventListenerCustom>>, std::less<>> listeners_;
    bool enabled_ = true;
};

}  // namespace engine
