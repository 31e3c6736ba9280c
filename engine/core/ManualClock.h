#pragma once

#include <atomic>

#include "engine/core/Clock.h"

namespace engine {

/// A clock that moves only when it is told to. It is the source of time for as long as it lives.
class ManualClock : public Clock {
public:
    explicit ManualClock(double wallTime) : wallTimeAtStart_(wallTime) { install(this); }
    ~ManualClock() override { install(nullptr); }

    void advance(double seconds) { elapsed_ += seconds; }
    /// Changes the date without any time passing, as a player does in the phone's settings.
    void setWallTime(double wallTime) { wallTimeAtStart_ = wallTime - elapsed_; }

private:
    double readWallTime() const override { return wallTimeAtStart_ + elapsed_; }
    double readMonotonicTime() const override { return elapsed_; }

    std::atomic<double> wallTimeAtStart_;
    std::atomic<double> elapsed_ = 0;
};

}  // namespace engine
