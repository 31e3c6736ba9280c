#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "Base/events/EventData.h"

/// An event as its observers get it.
struct NamedEvent {
    std::string_view name;
    EventData data;
};

/// Calls every observer of the name, in the order in which they registered, before it returns. Main thread only.
void postNotification(std::string_view name, EventData data = {});

/// The base of whatever listens to named events. A callback asks for the event's data by declaring a parameter:
///
///     addObserver("gemsChanged", &HudHeader::refresh);
///     addObserver("npcMatched", [this](int npcId) { showMatch(npcId); });
///     postNotification("npcMatched", npc.profileId);
///
/// An object has one callback for a name: while it observes that name, adding another does nothing. It may remove
/// its observers, or be destroyed, from inside a callback. Main thread only.
class ObserverEventHandler {
public:
    static constexpr int kPriority = 1;

    virtual ~ObserverEventHandler();

    void addObserverEvent(std::string_view name, std::function<void(const NamedEvent&)> callback,
                          int priority = kPriority);

    template <class Callback>
    void addObserver(std::string_view name, Callback callback, int priority = kPriority) {
        addObserverEvent(
            name,
            [callback = std::move(callback)](const NamedEvent& event) mutable {
                deliver(event, callback, &Callback::operator());
            },
            priority);
    }

    template <class Method, class Observer>
    void addObserver(std::string_view name, Method Observer::*method, int priority = kPriority) {
        static_assert(!std::is_base_of_v<ObserverEventHandler, Observer> ||
                          std::is_convertible_v<Observer*, ObserverEventHandler*>,
                      "ObserverEventHandler must be a public base");
        addObserverEvent(
            name,
            [this, method](const NamedEvent& event) {
                // The cast fails once the observer's own destructor has run.
                if (auto* observer = dynamic_cast<Observer*>(this)) deliver(event, *observer, method);
            },
            priority);
    }

    void removeObserver(std::string_view name);
    void removeAllObservers();

private:
    template <class Result, class Owner, class Parameter>
    static Parameter parameterOf(Result (Owner::*)(Parameter));
    template <class Result, class Owner, class Parameter>
    static Parameter parameterOf(Result (Owner::*)(Parameter) const);

    template <class Object, class Method>
    static void deliver(const NamedEvent& event, Object& object, Method method) {
        if constexpr (std::is_invocable_v<Method, Object&>) {
            (object.*method)();
        } else {
            using Parameter = std::remove_cvref_t<decltype(parameterOf(method))>;
            using Data = std::remove_cv_t<std::remove_pointer_t<Parameter>>;
            auto* data = const_cast<Data*>(event.data.as<Data>());
            if constexpr (std::is_pointer_v<Parameter>) {
                if (data || event.data.empty()) return void((object.*method)(data));
            } else {
                if (data) return void((object.*method)(*data));
            }
            reportWrongData(event, typeid(Data));
        }
    }

    static void reportWrongData(const NamedEvent& event, const std::type_info& expected);

    /// Lets a worker destroy an object that never observed anything, without touching the main thread's registry.
    bool hasObserved_ = false;
};
