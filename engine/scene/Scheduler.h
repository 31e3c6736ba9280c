#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/TimerCallback.h"

namespace engine {

/// Timers that run in frame time, each known by its owner's address and a key.
///
/// Timers fire in the order in which they were added, at most once a frame. Scheduling a pending key restarts that
/// timer with the new times but keeps its first callback. A callback may add or remove any timer, also its own.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Fires every `interval` seconds (every frame for 0). A `delay` above 0 takes the place of the first interval.
    void schedule(const void* target, std::string_view key, TimerCallback callback, double interval, double delay = 0);
    /// The key is free again by the time the callback runs.
    void scheduleOnce(const void* target, std::string_view key, TimerCallback callback, double delay);

    void unschedule(const void* target, std::string_view key);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const void* target, std::string_view key) const;

    /// Holds or releases the timers that the target has now.
    void setPaused(const void* target, bool paused);

    void update(float dt);
    /// Lets go of what the callbacks of cancelled timers hold, as every `update` does at its end.
    void discardCancelled();

private:
    struct Timer;

    Timer* find(const void* target, std::string_view key) const;
    Timer& findOrAdd(const void* target, std::string_view key, TimerCallback callback);
    void advance(Timer& timer, float dt);

    std::vector<std::unique_ptr<Timer>> timers_;  ///< In firing order; a cancelled one stays until the next frame.
    std::multimap<const void*, Timer*> timersByTarget_;  ///< The pending ones.
};

}  // namespace engine
