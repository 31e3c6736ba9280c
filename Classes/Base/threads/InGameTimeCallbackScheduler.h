#pragma once

#include <string_view>

#include "Base/threads/PendingNames.h"
#include "engine/scene/TimerCallback.h"

/// Gives an object named timers that count frame time, so they stand still while the game is paused or in the
/// background. The names are the object's own, and its timers are cancelled with it.
class InGameTimeCallbackScheduler {
public:
    InGameTimeCallbackScheduler() = default;
    InGameTimeCallbackScheduler(const InGameTimeCallbackScheduler&) = delete;
    InGameTimeCallbackScheduler& operator=(const InGameTimeCallbackScheduler&) = delete;
    virtual ~InGameTimeCallbackScheduler();

    /// A name that is pending starts again with the new delay, but keeps its first callback.
    void scheduleCallbackOnce(std::string_view name, engine::TimerCallback callback, double delay);

    void scheduleCallbackForever(std::string_view name, engine::TimerCallback callback, double interval,
                                 double delay = 0);

    void unscheduleCallback(std::string_view name);
    void unscheduleAllCallbacks();

    /// True until a one-shot callback of the name starts. Repeating callbacks never count.
    bool isCallbackScheduled(std::string_view name) const { return pendingCallbacks_.contains(name); }

private:
    PendingNames pendingCallbacks_;
};
