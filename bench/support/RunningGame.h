#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Process.h"
#include "host/app/Player.h"
#include "tests/support/TemporaryFolder.h"

namespace bench {

/// What frames cost the game, in milliseconds: of real time, and of the main thread's processor time, which the other
/// programs on a busy machine do not spoil.
struct FrameTimes {
    std::vector<double> real;
    std::vector<double> processor;

    void append(const FrameTimes& more);
};

/// The whole game on a headless phone, in an empty data folder, with the content that the build made. Frames are
/// recorded as for a window, so that what each costs is the game's whole work but rasterising.
class RunningGame {
public:
    /// Wednesday, 11 June 2025, at noon UTC, as in the tests.
    static constexpr double kStartTime = 1749643200;

    explicit RunningGame(const host::SamplePlayer& sample = host::returningPlayer(), double startTime = kStartTime);
    ~RunningGame();

    /// What each frame since the last call cost.
    FrameTimes takeFrameTimes();

    TemporaryFolder data;
    host::Player player;

private:
    FrameTimes frameTimes_;
};

/// The value below which that share of the values lies.
double percentile(std::vector<double> values, double share);

/// A step that the player cannot take ends the benchmark with what was on screen, rather than the program.
template <void (*Benchmark)(benchmark::State&)>
void guarded(benchmark::State& state) {
    try {
        Benchmark(state);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

/// The frames' total, mean and percentiles, real and processor, as counters of the benchmark, whose names begin with
/// `prefix`.
void count(benchmark::State& state, const FrameTimes& frames, const std::string& prefix = "");

/// In an open chat: drags the thread down along `column` (a fraction of the screen's width) to `backTo` until
/// `allShown`, and adds those frames to `takingUp`; then flings the whole thread up and down, and adds those frames to
/// `flinging`. False, with nothing flung, when `mostDrags` drags have not shown it all.
bool scrollBackAndFling(RunningGame& game, float column, float backTo, const std::function<bool()>& allShown,
                        int mostDrags, FrameTimes& takingUp, FrameTimes& flinging);

}  // namespace bench
