/*
 * Connects objects to the dispatcher's named events. Adding an observer registers a listener with
 * the dispatcher and files it in BaseApp under the object and the name; removal takes it from
 * there to unregister it. A posted event carries only the address of its data, so observers must
 * use that data before the dispatch ends.
 */
#include "Base/events/ObserverEventHandler.h"

#include "Base/app/BaseApp.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

EventDispatcher& dispatcher() {
    return Director::get().getEventDispatcher();
}

}  // namespace

void postNotification(std::string_view name, EventData data) {
    if (!Director::exists()) return;
    const std::string ownName(name);  // An observer may destroy whatever the name belongs to.
    dispatcher().dispatchEvent({.name = ownName, .data = &data, .posted = true});
}

ObserverEventHandler::~ObserverEventHandler() {
    removeAllObservers();
}

void ObserverEventHandler::addObserverEvent(std::string_view name, std::function<void(const NamedEvent&)> callback,
                                            int priority) {
    BaseApp& app = BaseApp::get();
    if (app.listenerExists(this, name)) return;

    auto unwrap = [callback = std::move(callback)](const EventCustom& event) {
        // The pointer is read as EventData only if the event is marked as posted, as
        // postNotification does. Other events may carry something else, so their observers get
        // empty data.
        callback({event.name, event.posted ? *static_cast<const EventData*>(event.data) : EventData()});
    };
    app.addListenerForTarget(this, dispatcher().addEventListener(name, std::move(unwrap), priority));
    hasObserved_ = true;
}

void ObserverEventHandler::removeObserver(std::string_view name) {
    // The listeners are filed in BaseApp, so once it is gone there is nothing left to look them up
    // in.
    if (!hasObserved_ || !BaseApp::exists()) return;
    dispatcher().removeEventListener(BaseApp::get().getAndRemoveListenerForTarget(this, name));
}

void ObserverEventHandler::removeAllObservers() {
    if (!hasObserved_ || !BaseApp::exists()) return;
    // The registry gives up its entries here, so the destructor finds none left after an explicit
    // removal.
    for (EventListenerCustom* listener : BaseApp::get().getAndRemoveAllListenersForTarget(this)) {
        dispatcher().removeEventListener(listener);
    }
}

// Called in place of the callback, which is then skipped. Types must match exactly: a posted long
// does not reach a callback that takes an int.
void ObserverEventHandler::reportWrongData(const NamedEvent& event, const std::type_info& expected) {
    logError("The event {} does not carry the {} that an observer expects", event.name, typeName(expected));
}
