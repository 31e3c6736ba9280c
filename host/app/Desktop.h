#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/core/Geometry.h"

union SDL_Event;

namespace host {

class Phone;

/// Lets a person play in the window, in real time: the mouse is the finger, the wheel scrolls, Escape is the back key,
/// and minimising the window sends the app to the background.
class Desktop {
public:
    explicit Desktop(Phone& phone) : phone_(phone) {}

    /// Plays until the window is closed or the player quits, and then ends the app as a phone would.
    void run();
    /// Plays until `done` holds after a frame, and then ends the app at once, as the system may; or until `run` would
    /// end, and then as it does.
    void runUntil(const std::function<bool()>& done);
    /// Takes what has happened in the window, and makes one frame. False once it is time to quit.
    bool frame();

    /// What the window has passed on to the game so far, for somebody who sends it events and waits for them.
    struct Received {
        int buttons = 0;
        int motions = 0;
        int keys = 0;
        std::size_t letters = 0;  ///< Bytes of typed text.
    };
    /// Takes what has happened in the window, without a frame.
    void takeEvents();
    const Received& received() const { return received_; }

private:
    /// The wheel scrolls with a finger of its own, which drags for as long as the wheel turns.
    struct WheelFinger {
        engine::Vec2 location;
        engine::Vec2 goal;
        double lastTurn = 0;
    };

    void handle(const SDL_Event& event);
    void pressKey(int key, bool repeated);
    void turnWheel(engine::Vec2 notches);
    void moveWheelFinger();
    void liftWheelFinger();
    void quit();

    Phone& phone_;
    engine::Vec2 mouse_;
    bool mouseIsDown_ = false;
    std::optional<WheelFinger> wheel_;
    bool closed_ = false;
    Received received_;
};

}  // namespace host
