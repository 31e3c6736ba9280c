#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<const Clock*> installed = nullptr;

template <class SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::now() {
    const Clock* clock = installed;
    return clock ? clock->readWallTime() : secondsOf<std::chrono::system_clock>();
}

double Clock::monotonic() {
    const Clock* clock = installed;
    return clock ? clock->readMonotonicTime() : secondsOf<std::chrono::steady_clock>();
}

void Clock::install(const Clock* clock) {
    installed = clock;
}

}  // namespace engine
