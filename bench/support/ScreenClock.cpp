/*
 * Times a screen's opening by adding to the frame callback that RunningGame has set. Each frame
 * puts one entry in `betweenFrames_` beside the game's own frame times, so the same index means
 * the same frame in both. `time` empties both together, opens the screen, steps until the callback
 * has set `shownAt_`, and then adds the two lists up.
 */
#include "bench/support/ScreenClock.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace bench {

namespace {

/// The frames after the first that shows a screen, in which its lists and deferred work may still be filled in.
constexpr int kFramesAfterShowing = 10;

}  // namespace

ScreenClock::ScreenClock(RunningGame& game) : game_(game) {
    host::Phone& phone = game.player.phone();
    // The earlier callback is kept and called first, so the game goes on recording its frames.
    phone.afterFrame = [this, recordFrame = phone.afterFrame] {
        recordFrame();
        const double input = game_.player.inputProcessorTime();
        // The player's input time only accumulates, so the difference since the last frame is this
        // frame's share. Code timed by `run` is added once and reset.
        betweenFrames_.push_back((input - inputSoFar_) * 1000 + std::exchange(code_, 0));
        inputSoFar_ = input;
        if (!screen_.empty() && shownAt_ < 0) {
            for (const Node* instance : instancesOf(screen_)) {
                // An instance that was there before the opening does not count, so a second screen
                // of the same kind is still noticed. The index is that of the frame just added.
                if (!before_.contains(instance)) shownAt_ = static_cast<int>(betweenFrames_.size()) - 1;
            }
        }
    };
}

ScreenClock::~ScreenClock() {
    // The callback points to this clock, so it must not outlive it.
    game_.player.phone().afterFrame = {};
}

void ScreenClock::run(const std::function<void()>& code) {
    const double start = Clock::threadProcessorTime();
    code();
    code_ += (Clock::threadProcessorTime() - start) * 1000;
}

ScreenBuild ScreenClock::time(const ScreenOpening& opening) {
    host::Player& player = game_.player;
    std::istringstream way(opening.way);
    std::ostringstream output;
    player.play(way, output);
    // The way to the screen and a second of rest come before everything is reset below, so their
    // frames are not counted.
    player.wait(1);

    screen_ = opening.screen;
    before_ = instancesOf(screen_);
    shownAt_ = -1;
    game_.takeFrameTimes();
    betweenFrames_.clear();
    inputSoFar_ = player.inputProcessorTime();
    code_ = 0;

    if (opening.show) {
        run(opening.show);
    } else {
        std::istringstream open(opening.open);
        player.play(open, output);
    }
    player.until([this] { return shownAt_ >= 0; }, opening.screen);
    for (int frame = 0; frame < kFramesAfterShowing; ++frame) player.step();
    const FrameTimes frames = game_.takeFrameTimes();
    // An empty name stops the callback from looking for the screen in later frames.
    screen_.clear();

    ScreenBuild build;
    // The painting time is a running total in seconds, so the screenshot's part is the difference
    // around it.
    const double painted = View::get().getPaintingProcessorTime();
    player.screenshot();
    build.painting = (View::get().getPaintingProcessorTime() - painted) * 1000;
    // If frame 4 first showed the screen, frames 0 to 4 add up to `untilShown`, while 0 to 14
    // compete for the heaviest. The limit keeps the index within the recorded frames.
    const int last = std::min(shownAt_ + kFramesAfterShowing, static_cast<int>(frames.processor.size()) - 1);
    for (int frame = 0; frame <= last; ++frame) {
        const double milliseconds = frames.processor[frame] + betweenFrames_[frame];
        if (frame <= shownAt_) build.untilShown += milliseconds;
        build.heaviestFrame = std::max(build.heaviestFrame, milliseconds);
    }
    return build;
}

void ScreenClock::close(const ScreenOpening& opening) {
    // Its way out starts where a player spends her time on it, such as the memory game's board once dealt.
    if (opening.settle) opening.settle(game_.player);
    closeScreen(game_.player, opening);
}

}  // namespace bench
