#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bench/support/RunningGame.h"
#include "tests/support/EveryScreen.h"

namespace engine {
class Node;
}

namespace bench {

/// What opening a screen cost the game's main thread, in milliseconds of processor time. A frame counts the touches
/// and the keys that came before it, since a phone handles them in that frame.
struct ScreenBuild {
    /// From the step that opens it to the first frame that shows it: the frame that builds it is the heaviest.
    double heaviestFrame = 0;
    /// From the step that opens it to the first frame that shows it, all frames summed.
    double untilShown = 0;
    /// Painting its texts, which a phone does when it first draws the screen, and a headless game only for a
    /// screenshot.
    double painting = 0;

    /// The heaviest frame, as if its texts were painted in it too: at most what the frame that builds and first draws
    /// the screen costs.
    double withPainting() const { return heaviestFrame + painting; }
};

/// Times the openings of screens in a running game, from the step that opens one to the frames that first show it.
class ScreenClock {
public:
    explicit ScreenClock(RunningGame& game);
    ~ScreenClock();

    /// Takes the opening's way, opens the screen and waits until a frame has shown it.
    ScreenBuild time(const ScreenOpening& opening);
    /// Takes the screen to where a player spends her time on it, as its way back expects, and goes back to the
    /// matching screen, or throws DriverError.
    void close(const ScreenOpening& opening);

private:
    /// Runs game code between two frames, and counts it with the next.
    void run(const std::function<void()>& code);

    RunningGame& game_;
    /// The processor time of what came between each frame and the one before it: touches, keys and game code.
    std::vector<double> betweenFrames_;
    double inputSoFar_ = 0;
    double code_ = 0;
    std::string screen_;
    std::set<const engine::Node*> before_;
    int shownAt_ = -1;
};

}  // namespace bench
