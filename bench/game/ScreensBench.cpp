// Opening each screen of the game with its own code: the menu's `create` and `init`, its cells, lists, content
// lookups and pictures, on top of its layout, the frames that first show it, and the painting of its texts. Each
// screen is opened the way a player opens it, once and then a few times more, when its files are cached: the cheapest
// of those is its figure, and the first is given beside it.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "Base/server/QRSTime.h"
#include "bench/support/DatingProgress.h"
#include "bench/support/RunningGame.h"
#include "bench/support/Runs.h"
#include "bench/support/ScreenClock.h"
#include "host/driver/Driver.h"
#include "tests/support/EveryScreen.h"

namespace bench {

namespace {

/// How often each screen is opened once its files are cached: the cheapest opening leaves out the moments when the
/// machine's other work held the game back.
int cachedOpenings() {
    return runsOnce() ? 1 : 4;
}

struct Timed {
    std::string screen;
    ScreenBuild first;
    /// The cheapest of the openings once cached.
    ScreenBuild cached;
};

/// Opens every screen of a sitting, first and then cached, and times each opening. An opening that fails is told on
/// the error stream, and the sitting goes on from the matching screen.
std::vector<Timed> timeSitting(const ScreenSitting& sitting, std::vector<std::string>& failures) {
    RunningGame game(sitting.player, sitting.startTime);
    ScreenClock clock(game);
    std::istringstream arrival(sitting.arrival);
    std::ostringstream output;
    game.player.play(arrival, output);
    clock.close({});

    std::vector<Timed> times;
    for (const ScreenOpening& opening : sitting.openings) {
        try {
            Timed timed{opening.title()};
            timed.first = clock.time(opening);
            clock.close(opening);
            for (int opened = 0; opened < cachedOpenings(); ++opened) {
                const ScreenBuild build = clock.time(opening);
                clock.close(opening);
                if (opened == 0 || build.withPainting() < timed.cached.withPainting()) timed.cached = build;
            }
            times.push_back(std::move(timed));
        } catch (const host::DriverError& error) {
            failures.push_back(opening.screen);
            std::fprintf(stderr, "Opening %s failed: %s\n", opening.screen, error.what());
            clock.close(opening);
        }
    }
    return times;
}

/// Every screen of the game: the slowest by its heaviest frame once its files are cached. The table of all goes to
/// the error stream, slowest first.
void OpenEveryScreen(benchmark::State& state) {
    std::vector<Timed> times;
    std::vector<std::string> failures;
    for (auto _ : state) {
        for (const ScreenSitting& sitting : screenSittings()) {
            std::vector<Timed> more = timeSitting(sitting, failures);
            times.insert(times.end(), more.begin(), more.end());
        }
    }
    std::ranges::sort(times, std::greater{}, [](const Timed& timed) { return timed.cached.withPainting(); });
    std::fprintf(stderr, "%-44s %8s %8s %8s %8s %12s\n", "screen: milliseconds of processor time", "cached", "texts",
                 "both", "first", "until shown");
    for (const Timed& timed : times) {
        std::fprintf(stderr, "%-44s %8.2f %8.2f %8.2f %8.2f %12.2f\n", timed.screen.c_str(), timed.cached.heaviestFrame,
                     timed.cached.painting, timed.cached.withPainting(), timed.first.withPainting(),
                     timed.cached.untilShown);
    }
    state.counters["screens"] = static_cast<double>(times.size());
    if (!failures.empty()) return state.SkipWithError(("Some screens did not open: " + failures.front()).c_str());
    if (times.empty()) return;
    const Timed& slowest = times.front();
    state.counters["slowest_ms"] = slowest.cached.withPainting();
    state.counters["slowest_without_texts_ms"] =
        std::ranges::max(times, {}, [](const Timed& timed) { return timed.cached.heaviestFrame; }).cached.heaviestFrame;
    state.counters["slowest_first_ms"] =
        std::ranges::max(times, {}, [](const Timed& timed) { return timed.first.withPainting(); }).first.withPainting();
    state.SetLabel(slowest.screen);
}

BENCHMARK(guarded<OpenEveryScreen>)->Name("OpenEveryScreen")->Iterations(1)->Unit(benchmark::kMillisecond);

/// The dating show's and the dating experiences' screens, for a regular who has played that many shows and
/// experiences to their end before: the sum of their heaviest frames once their files are cached.
void OpenDatingScreens(benchmark::State& state) {
    const auto ended = static_cast<int>(state.range(0));
    ScreenSitting sitting{
        .player = host::regularPlayer().with([ended] { addEndedDatingProgress(ended, QRSTime::currentTimeServer()); }),
        .startTime = kEveryEventsDay,
        .arrival = kRegularArrival};
    std::ranges::copy_if(regularsOpenings(), std::back_inserter(sitting.openings), [](const ScreenOpening& opening) {
        return std::string_view(opening.screen).starts_with("Dating");
    });
    std::vector<std::string> failures;
    double total = 0;
    for (auto _ : state) {
        for (const Timed& timed : timeSitting(sitting, failures)) total += timed.cached.withPainting();
    }
    if (!failures.empty()) return state.SkipWithError(("Some screens did not open: " + failures.front()).c_str());
    state.counters["screens"] = static_cast<double>(sitting.openings.size());
    state.counters["total_ms"] = total;
}

BENCHMARK(guarded<OpenDatingScreens>)
    ->Name("OpenDatingScreens")
    ->Arg(20)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
