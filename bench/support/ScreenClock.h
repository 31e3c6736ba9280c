#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/RunningGame.h"

namespace engine {
class Node;
}

namespace bench {

/// How a player opens a screen: the way to where it opens, which is not timed, and the step that opens it, which is.
struct ScreenOpening {
    /// The class that opens, as a layer of the scene.
    const char* screen = "";
    /// What the table adds to the class's name, where one class opens in more than one way.
    const char* as = "";
    /// Script steps from the matching screen to where the screen opens.
    std::string way;
    /// The script step that opens it, or else `show`, game code that opens it as a feature would.
    std::string open;
    std::function<void()> show;
    /// Script steps that close it, or else `leave`, game code that does; then what is left on top is closed one screen
    /// at a time, back to the matching screen.
    std::string close;
    std::function<void()> leave;
};

/// A player who opens screens, and the day on which she does.
struct ScreenSitting {
    host::SamplePlayer player;
    double startTime = RunningGame::kStartTime;
    /// Script steps from the start of the game, before the first opening.
    std::string arrival;
    std::vector<ScreenOpening> openings;
};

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
    /// Goes back to the matching screen, or throws DriverError.
    void close(const ScreenOpening& opening);

private:
    /// Runs game code between two frames, and counts it with the next.
    void run(const std::function<void()>& code);
    /// Taps the first of the buttons that takes the touch; false when none does.
    bool tapAny(std::span<const std::string_view> buttons);
    /// Whether the matching screen is on top.
    bool isHome() const;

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
