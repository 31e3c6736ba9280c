#pragma once

namespace engine {

/// The one source of time: frames, timers and dates all read it, so whoever replaces it decides how fast time passes.
/// It may be read from any thread.
class Clock {
public:
    /// Seconds since 1970, as the device believes. It may jump.
    static double now();
    /// Seconds since some moment in the past. It never goes back; use it to measure how long something took.
    static double monotonic();
    /// Seconds that the calling thread has spent on a processor, from the system whatever is installed: what a piece of
    /// work cost, unspoilt by other programs on a busy machine.
    static double threadProcessorTime();

    /// Makes `clock` the source of time, until null brings back the system's.
    static void install(const Clock* clock);

    virtual ~Clock() = default;

protected:
    virtual double readWallTime() const = 0;
    virtual double readMonotonicTime() const = 0;
};

}  // namespace engine
