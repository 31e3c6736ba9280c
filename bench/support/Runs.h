#pragma once

#include <cstdlib>

#include <benchmark/benchmark.h>

namespace bench {

/// Whether each benchmark is to run once, as CI runs them to see that they all still work: LUMIQ_BENCH_ONCE is set.
/// Its figures then mean little.
inline bool runsOnce() {
    static const bool once = std::getenv("LUMIQ_BENCH_ONCE") != nullptr;
    return once;
}

/// How a benchmark that is measured more than once is measured: `Iterations` a run and `Repetitions` runs, or a single
/// iteration where it runs once. Give it to the registration's `Apply`.
template <int Iterations, int Repetitions = 1>
void runs(benchmark::internal::Benchmark* benchmark) {
    if (runsOnce()) {
        benchmark->Iterations(1);
        return;
    }
    benchmark->Iterations(Iterations);
    if (Repetitions > 1) benchmark->Repetitions(Repetitions);
}

}  // namespace bench
