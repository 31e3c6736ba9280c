/*
 * Runs the whole game on a headless phone and gathers what its frames cost. A callback after each
 * frame adds to `frameTimes_`, and `takeFrameTimes` hands over what has gathered and starts
 * afresh, so a benchmark splits its work into stretches by when it takes them. `count` turns such
 * a stretch into the benchmark's counters.
 */
#include "bench/support/RunningGame.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"

namespace bench {

// `data` is declared before `player`, so the folder is there when the player is made and is
// removed after the player is gone.
RunningGame::RunningGame(const host::SamplePlayer& sample, double startTime)
    : player({.dataFolder = data.path(), .contentFolder = contentFolder()}, startTime) {
    // A fixed seed, set before the launch, makes the game's random choices repeat from run to run.
    engine::Random::fixSeed(1);
    host::Phone& phone = player.phone();
    phone.view.setRecordsHeadless(true);
    // Set before the launch, so the first `takeFrameTimes` also returns the frames of starting up
    // unless they are taken earlier.
    phone.afterFrame = [this] {
        const engine::Director& director = engine::Director::get();
        frameTimes_.real.push_back(director.getFrameWorkTime() * 1000);
        frameTimes_.processor.push_back(director.getFrameWorkProcessorTime() * 1000);
    };
    phone.launch(sample);
    player.untilGameStarts();
}

RunningGame::~RunningGame() {
    // The callback goes first, because `frameTimes_` is destroyed before `player` and a late frame
    // must not write to it.
    player.phone().afterFrame = {};
    player.phone().terminate();
}

void FrameTimes::append(const FrameTimes& more) {
    real.insert(real.end(), more.real.begin(), more.real.end());
    processor.insert(processor.end(), more.processor.begin(), more.processor.end());
}

FrameTimes RunningGame::takeFrameTimes() {
    return std::exchange(frameTimes_, {});
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    // The nearest rank, counted from 0: for five values and a share of 0.5, ceil(2.5) - 1 is 2,
    // the third smallest.
    const auto rank = static_cast<std::size_t>(std::ceil(share * values.size())) - 1;
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(std::min(rank, values.size() - 1));
    // This reorders the values, which is why they are taken as a copy. It puts the right one in
    // its place without sorting the rest.
    std::ranges::nth_element(values, place);
    return *place;
}

}  // namespace bench

namespace bench {

void count(benchmark::State& state, const FrameTimes& frames, const std::string& prefix) {
    state.counters[prefix + "frames"] = static_cast<double>(frames.real.size());
    // With the prefix "open_", the means are named "open_mean_ms" and "open_cpu_mean_ms".
    for (const auto& [name, times] : {std::pair{"", &frames.real}, std::pair{"cpu_", &frames.processor}}) {
        const double total = std::accumulate(times->begin(), times->end(), 0.0);
        state.counters[prefix + name + "mean_ms"] = times->empty() ? 0 : total / static_cast<double>(times->size());
        state.counters[prefix + name + "total_ms"] = total;
        state.counters[prefix + name + "p50_ms"] = percentile(*times, 0.5);
        state.counters[prefix + name + "p99_ms"] = percentile(*times, 0.99);
    }
}

bool scrollBackAndFling(RunningGame& game, float column, float backTo, const std::function<bool()>& allShown,
                        int mostDrags, FrameTimes& takingUp, FrameTimes& flinging) {
    host::Player& player = game.player;
    for (int drag = 0; !allShown(); ++drag) {
        // Checked after `allShown`, so the last drag still gets its look: with `mostDrags` 3,
        // three drags and four looks. On failure the frames stay in the game for the next
        // `takeFrameTimes`.
        if (drag == mostDrags) return false;
        player.drag({column, 0.3f}, {column, backTo}, 0.1);
    }
    // Lets the thread settle, so that the frames after the last drag count as taking up and not as
    // flinging. The frames taken next reach back to the previous take, so a caller who wants only
    // the drags takes the earlier ones first.
    player.wait(1);
    takingUp.append(game.takeFrameTimes());

    for (int drag = 0; drag < 6; ++drag) player.drag({column, 0.7f}, {column, 0.3f}, 0.5);
    for (int drag = 0; drag < 6; ++drag) player.drag({column, 0.3f}, {column, 0.7f}, 0.5);
    flinging.append(game.takeFrameTimes());
    return true;
}

}  // namespace bench
