/*
 * Counts timers down by frame time and calls those that run out. `timers_` owns them in firing
 * order, and `timersByTarget_` points to the pending ones for lookup by target and key. Cancelling
 * removes a timer from the lookup at once but just flags it in `timers_`, so that a callback can
 * cancel its own timer while it runs. `update` advances the timers, then discards the flagged
 * ones.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

/// Frame times are floats: seven steps of 0.1 must reach 0.7.
constexpr double kTolerance = 1e-6;

}  // namespace

struct Scheduler::Timer {
    const void* target;
    std::string key;
    std::function<void(float)> callback;
    bool repeats = false;
    double interval = 0;
    double remaining = 0;
    double sinceLastCall = 0;
    bool paused = false;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // What a callback holds may come back here as it dies, and must find the scheduler empty but whole.
    timersByTarget_.clear();
    const auto timers = std::move(timers_);
}

void Scheduler::schedule(const void* target, std::string_view key, TimerCallback callback, double interval,
                         double delay) {
    Timer& timer = findOrAdd(target, key, std::move(callback));
    timer.repeats = true;
    timer.interval = interval;
    // An interval of 2 fires at 2, 4 and 6 seconds; with a delay of 5 it fires at 5, 7 and 9.
    timer.remaining = delay > 0 ? delay : interval;
}

void Scheduler::scheduleOnce(const void* target, std::string_view key, TimerCallback callback, double delay) {
    Timer& timer = findOrAdd(target, key, std::move(callback));
    timer.repeats = false;
    timer.remaining = delay;
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    for (auto [entry, end] = timersByTarget_.equal_range(target); entry != end; ++entry) {
        if (entry->second->key != key) continue;
        entry->second->cancelled = true;
        timersByTarget_.erase(entry);
        return;
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto [entry, end] = timersByTarget_.equal_range(target); entry != end; ++entry) {
        entry->second->cancelled = true;
    }
    timersByTarget_.erase(target);
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::setPaused(const void* target, bool paused) {
    for (auto [entry, end] = timersByTarget_.equal_range(target); entry != end; ++entry) entry->second->paused = paused;
}

void Scheduler::update(float dt) {
    // Timers that the callbacks add have not lived through this frame's time.
    for (std::size_t index = 0, count = timers_.size(); index < count; ++index) advance(*timers_[index], dt);
    discardCancelled();
}

// Moves the cancelled timers out first, so that they die with the local vector, after `timers_` is
// in order again. What their callbacks hold may thus call the scheduler as it dies. `update` runs
// this after its loop because erasing shifts the indices.
void Scheduler::discardCancelled() {
    std::vector<std::unique_ptr<Timer>> cancelled;
    for (auto& timer : timers_) {
        if (timer->cancelled) cancelled.push_back(std::move(timer));
    }
    std::erase(timers_, nullptr);
}

void Scheduler::advance(Timer& timer, float dt) {
    if (timer.cancelled || timer.paused) return;
    timer.sinceLastCall += dt;
    timer.remaining -= dt;
    if (timer.remaining > kTolerance) return;

    // With an interval of 1 and 1 remaining, a frame of 2.5 leaves -1.5. The remainder of -0.5
    // puts the next call 0.5 away, at 3. An interval of 0 leaves `remaining` used up, so the timer
    // fires on each unpaused update.
    if (!timer.repeats) {
        // Frees the key first, so that the callback can schedule it anew as a separate timer. This
        // one lives on until `discardCancelled`.
        unschedule(timer.target, timer.key);
    } else if (timer.interval > 0) {
        // Keeps the beat, without making up for the beats that a long frame skipped.
        timer.remaining = timer.interval + std::fmod(timer.remaining, timer.interval);
    }
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) const {
    for (auto [entry, end] = timersByTarget_.equal_range(target); entry != end; ++entry) {
        if (entry->second->key == key) return entry->second;
    }
    return nullptr;
}

// A pending timer comes back with its old callback, pause and place in the order; `callback` is
// then dropped.
Scheduler::Timer& Scheduler::findOrAdd(const void* target, std::string_view key, TimerCallback callback) {
    if (Timer* pending = find(target, key)) return *pending;
    Timer& timer =
        *timers_.emplace_back(std::make_unique<Timer>(target, std::string(key), std::move(callback.function)));
    timersByTarget_.emplace(target, &timer);
    return timer;
}

}  // namespace engine
