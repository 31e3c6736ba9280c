#pragma once

#include <vector>

#include "bench/support/Process.h"
#include "host/app/Player.h"
#include "tests/support/TemporaryFolder.h"

namespace bench {

/// The whole game on a headless phone, in an empty data folder, with the content that the build made. Frames are
/// recorded as for a window, so that what each costs is the game's whole work but rasterising.
class RunningGame {
public:
    explicit RunningGame(const host::SamplePlayer& sample = host::returningPlayer());
    ~RunningGame();

    /// What each frame since the last call cost, in milliseconds.
    std::vector<double> takeFrameTimes();

    TemporaryFolder data;
    host::Player player;

private:
    std::vector<double> frameTimes_;
};

/// The value below which that share of the values lies.
double percentile(std::vector<double> values, double share);

}  // namespace bench
