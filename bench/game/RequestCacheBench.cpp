// What the events that wait for the server cost as they pile up while the game is offline: queueing them one by one,
// with each change written to the device, and taking them up again at the next start.

#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "Base/server/QRSDataManager.h"
#include "Base/server/connection/QRSCacheManager.h"
#include "bench/support/Runs.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/ManualClock.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

/// A connection that is down: nothing leaves, so every event stays in the queue.
class Offline : public QRSCacheManager::Owner {
    bool sendQRSRequests(ValueVector, std::string_view) override { return false; }
    void sendResponseNotifications(const QRSResponse&) override {}
    void sendTimeoutNotification(std::string_view) override {}
    bool maySendEvents() const override { return false; }
    bool mayDeliverReplies() const override { return false; }
};

ValueMap event(int number) {
    return QRSDataManager::createRequest(RequestType::ProfileRead, {{"number", number}},
                                         "event" + std::to_string(number), -1);
}

/// Queues that many events, one at a time, until all are on the device.
void QueueEvents(benchmark::State& state) {
    ManualClock clock{1'750'000'000};
    Offline offline;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TemporaryFolder folder;
        std::optional<QRSCacheManager> cache(std::in_place, offline, folder.path());
        state.ResumeTiming();
        for (int number = 0; number < count; ++number) cache->addMessageToQueue(event(number));
        cache->waitUntilSaved();
        state.PauseTiming();
        cache.reset();
        AutoreleasePool::get().clear();
        state.ResumeTiming();
    }
    state.counters["events"] = count;
}

// The first size is quick, and its least time needs more repeats to be found than the tenfold's.
BENCHMARK(QueueEvents)->Arg(100)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 15>);
BENCHMARK(QueueEvents)->Arg(1'000)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 5>);

/// Takes up a queue of that many events, as a start does.
void LoadEvents(benchmark::State& state) {
    ManualClock clock{1'750'000'000};
    Offline offline;
    TemporaryFolder folder;
    {
        QRSCacheManager cache(offline, folder.path());
        for (int number = 0; number < state.range(0); ++number) cache.addMessageToQueue(event(number));
        cache.waitUntilSaved();
    }
    for (auto _ : state) {
        std::optional<QRSCacheManager> cache(std::in_place, offline, folder.path());
        benchmark::ClobberMemory();
        // A start takes the events up; it does not end the cache.
        state.PauseTiming();
        cache.reset();
        AutoreleasePool::get().clear();
        state.ResumeTiming();
    }
}

// The first size is quick, and its least time needs more repeats to be found than the tenfold's.
BENCHMARK(LoadEvents)->Arg(1'000)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 15>);
BENCHMARK(LoadEvents)->Arg(10'000)->Unit(benchmark::kMillisecond)->Apply(bench::runs<1, 5>);

}  // namespace
