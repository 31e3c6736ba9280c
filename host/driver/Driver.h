#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/ManualClock.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "host/driver/Screen.h"

namespace host {

/// Something that the driver was asked to do could not be done. It says what was on screen instead.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays as a finger would, on a clock of its own.
///
/// A `target` is a text in sight, a node's name or a layer's class, and may hold `*` (see Screen). A `place` is given
/// in fractions of the screen from its top left. Time passes only in the driver's own operations, and only while no
/// background work is under way, so a run is the same on a fast machine and on a slow one.
class Driver {
public:
    /// How long, in game time, the driver waits for anything before it throws DriverError.
    static constexpr double kPatience = 60;

    /// `frame` makes one frame. The driver's clock starts at `wallTime`, and is everybody's for as long as it lives.
    Driver(std::function<void()> frame, double wallTime);
    virtual ~Driver() = default;

    /// Holds the clock for as long as `isBusy` says so. It is asked over and over, and may do some of the work itself.
    void addBusyProbe(std::string name, std::function<bool()> isBusy);
    engine::ManualClock& clock() { return clock_; }
    /// The main thread's processor time, in seconds, that the game has spent on the finger and the keys so far. A
    /// phone handles them in the frame that follows, but they come between the driver's frames, outside their timing.
    double inputProcessorTime() const { return inputProcessorTime_; }

    // Waiting

    /// One frame, of a sixtieth of a second.
    void step();
    /// The frames lengthen as the wait goes on, up to a second, so that a long one is soon over. A wait of more than
    /// ten minutes plays its first and its last minute so, and jumps the clock over the time between, unless game
    /// time keeps to real time: what falls due in that time happens in the first frame after the jump.
    void wait(double seconds);
    void until(std::string_view target);
    void untilGone(std::string_view target);
    void until(const std::function<bool()>& condition, std::string_view what = "the condition to hold");
    /// Waits until one of the `responders` takes a touch, and lifts the finger without tapping it: for showing that
    /// nothing blocks the touches for good.
    void untilResponsive();

    // Acting

    /// Waits until the target is in sight, enabled and not covered, and taps it.
    void tap(std::string_view target);
    /// Taps where the target is now, whatever takes the touch: for showing that a blocked button does nothing.
    void tapOver(std::string_view target);
    void tapAt(engine::Vec2 place);
    /// A quick drag flings; the finger is let go while it still moves.
    void drag(engine::Vec2 fromPlace, engine::Vec2 toPlace, double seconds = 0.3);
    /// Drags the list that holds the target until the target is in sight.
    void scrollTo(std::string_view target);
    /// Waits for the keyboard to open and types. A line break is the return key, and "\b" the backspace key.
    void type(std::string_view text);
    void back();

    // Looking

    bool sees(std::string_view target) const;
    int count(std::string_view target) const;
    /// The texts in sight, from the top down.
    std::vector<std::string> texts() const;
    /// Waits until the target is in sight, and gives the topmost.
    template <class T = engine::Node>
    T& node(std::string_view target) {
        T* found = dynamic_cast<T*>(&awaitNode(target));
        if (!found) fail('"' + std::string(target) + "\" is of another class");
        return *found;
    }
    /// The text of a label, or of the first label inside a button or a cell.
    std::string textOf(std::string_view target);
    engine::Vec2 placeOf(std::string_view target);

    engine::Image screenshot() const;
    /// Writes a screenshot as PNG, or as WebP when the path ends so.
    void shot(const std::string& path) const;
    /// The top screen, the texts and the tappable names, a line each.
    virtual std::string describe() const;

protected:
    enum class Key { Return, Backspace, Back };

    virtual std::string topScreenName() const;
    /// Whether game time passes no faster than real time, so that a long wait cannot jump.
    virtual bool playsInRealTime() const { return false; }
    /// The game time that the frame under way stands for: what the clock moved just before it, less any jump.
    double frameSpan() const { return frameSpan_; }
    /// What `untilResponsive` tries to press: the enabled buttons and text boxes in sight, topmost first.
    virtual std::vector<Screen::Sighting> responders(const Screen& screen) const { return screen.tappable(); }
    [[noreturn]] void fail(const std::string& problem) const;

    // The finger and the keys. Here they reach the game's input at once; a player at a window may send real events
    // instead, and wait for them to arrive.

    /// Whether a touch that the driver puts down to learn who takes it is the touch itself.
    virtual bool touchesDirectly() const { return true; }
    virtual void fingerDown(engine::Vec2 point);
    virtual void fingerMove(engine::Vec2 point);
    virtual void fingerUp(engine::Vec2 point);
    virtual void typeLetters(std::string_view letters);
    virtual void pressKey(Key key);

private:
    struct BusyProbe {
        std::string name;
        std::function<bool()> isBusy;
    };

    void makeFrame(double seconds);
    /// Waits, frame by frame.
    void play(double seconds);
    void awaitIdle() const;
    bool poll(const std::function<bool()>& condition);
    engine::Node& awaitNode(std::string_view target);
    /// Puts the finger down on the target. Returns what is in the way, or nothing when the finger is on it.
    std::string press(std::string_view target);
    /// Touches the game's input directly on the first of them that takes the touch, and leaves that touch down.
    std::string touchFirst(const std::vector<Screen::Sighting>& candidates, const Screen& screen);
    void release();
    void slide(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// Runs the game's handling of an input, and counts its processor time.
    void handle(const std::function<void()>& input);

    engine::ManualClock clock_;
    std::function<void()> frame_;
    std::vector<BusyProbe> busyProbes_;
    engine::Vec2 finger_;
    double inputProcessorTime_ = 0;
    double frameSpan_ = 0;
};

}  // namespace host
