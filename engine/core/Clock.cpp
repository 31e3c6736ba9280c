/*
 * Reads time from the installed clock, or from the system when there is none.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {

std::atomic<const Clock*> installed = nullptr;

double secondsOf(clockid_t systemClock) {
    timespec time{};
    clock_gettime(systemClock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

double Clock::now() {
    // Loaded once, so that the clock tested is the clock used even if another thread installs null
    // in between.
    const Clock* clock = installed;
    return clock ? clock->readWallTime() : secondsOf(CLOCK_REALTIME);
}

double Clock::monotonic() {
    const Clock* clock = installed;
    return clock ? clock->readMonotonicTime() : secondsOf(CLOCK_BOOTTIME);  // Counts on while the device sleeps.
}

double Clock::threadProcessorTime() {
    return secondsOf(CLOCK_THREAD_CPUTIME_ID);
}

// The clock is not owned: it must outlive its installation and any read still under way.
void Clock::install(const Clock* clock) {
    installed = clock;
}

}  // namespace engine
