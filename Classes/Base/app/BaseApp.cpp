/*
 * Maps each observer's address to its listeners, with at most one for each event name. The entries
 * are plain pointers, so taking one out only forgets it here and leaves the dispatcher as it was;
 * the destructor does both for those that remain.
 */
#include "Base/app/BaseApp.h"

#include "engine/core/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

BaseApp::BaseApp() : rootPath(FileUtils::get().getWritablePath()) {}

BaseApp::~BaseApp() {
    // Observers that outlive the application could no longer remove their listeners.
    while (!listenersByTarget_.empty()) {
        // Taken out first, so the map no longer holds the pointer if the dispatcher frees the
        // listener.
        const auto entry = listenersByTarget_.extract(listenersByTarget_.begin());
        Director::get().getEventDispatcher().removeEventListener(entry.mapped());
    }
}

void BaseApp::addListenerForTarget(const void* target, EventListenerCustom* listener) {
    // A second listener for the same target and event is not recorded; the first one stays.
    if (!listenerExists(target, listener->getListenerId())) listenersByTarget_.emplace(target, listener);
}

bool BaseApp::listenerExists(const void* target, std::string_view eventName) const {
    return findListener(target, eventName) != listenersByTarget_.end();
}

EventListenerCustom* BaseApp::getAndRemoveListenerForTarget(const void* target, std::string_view eventName) {
    const auto entry = findListener(target, eventName);
    return entry == listenersByTarget_.end() ? nullptr : listenersByTarget_.extract(entry).mapped();
}

std::vector<EventListenerCustom*> BaseApp::getAndRemoveAllListenersForTarget(const void* target) {
    // Extracting by key takes one entry at a time and gives an empty handle when none is left,
    // which ends the loop.
    std::vector<EventListenerCustom*> listeners;
    while (const auto entry = listenersByTarget_.extract(target)) listeners.push_back(entry.mapped());
    return listeners;
}

BaseApp::Listeners::const_iterator BaseApp::findListener(const void* target, std::string_view eventName) const {
    for (auto [entry, last] = listenersByTarget_.equal_range(target); entry != last; ++entry) {
        if (entry->second->getListenerId() == eventName) return entry;
    }
    return listenersByTarget_.end();
}
