/*
 * Hands named callbacks to the engine's scheduler with this object as their target, and mirrors
 * the names of the one-shot callbacks that still wait in pendingCallbacks_.
 */
#include "Base/threads/InGameTimeCallbackScheduler.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

InGameTimeCallbackScheduler::~InGameTimeCallbackScheduler() {
    unscheduleAllCallbacks();
}

void InGameTimeCallbackScheduler::scheduleCallbackOnce(std::string_view name, TimerCallback callback, double delay) {
    pendingCallbacks_.insert(name);
    // The name is forgotten before the call, so a callback that schedules its own name again
    // leaves it pending.
    auto forgetAndCall = [this, name = std::string(name), callback = std::move(callback.function)](float elapsed) {
        pendingCallbacks_.erase(name);
        callback(elapsed);
    };
    Director::get().getScheduler().scheduleOnce(this, name, std::move(forgetAndCall), delay);
}

void InGameTimeCallbackScheduler::scheduleCallbackForever(std::string_view name, TimerCallback callback,
                                                          double interval, double delay) {
    Director::get().getScheduler().schedule(this, name, std::move(callback), interval, delay);
}

void InGameTimeCallbackScheduler::unscheduleCallback(std::string_view name) {
    pendingCallbacks_.erase(name);
    // A late destructor may find the director already gone; then there is no scheduler to ask, and
    // only the names are cleared.
    if (Director::exists()) Director::get().getScheduler().unschedule(this, name);
}

void InGameTimeCallbackScheduler::unscheduleAllCallbacks() {
    pendingCallbacks_.clear();
    if (Director::exists()) Director::get().getScheduler().unscheduleAllForTarget(this);
}
