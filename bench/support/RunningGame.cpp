#include "bench/support/RunningGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"

namespace bench {

namespace {

/// Wednesday, 11 June 2025, at noon UTC, as in the tests.
constexpr double kStartTime = 1749643200;

}  // namespace

RunningGame::RunningGame(const host::SamplePlayer& sample)
    : player({.dataFolder = data.path(), .contentFolder = contentFolder()}, kStartTime) {
    engine::Random::fixSeed(1);
    host::Phone& phone = player.phone();
    phone.view.setRecordsHeadless(true);
    phone.afterFrame = [this] { frameTimes_.push_back(engine::Director::get().getFrameWorkTime() * 1000); };
    phone.launch(sample);
    player.untilGameStarts();
}

RunningGame::~RunningGame() {
    player.phone().afterFrame = {};
    player.phone().terminate();
}

std::vector<double> RunningGame::takeFrameTimes() {
    return std::exchange(frameTimes_, {});
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(share * values.size())) - 1;
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(std::min(rank, values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

}  // namespace bench
