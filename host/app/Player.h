#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "host/app/Phone.h"
#include "host/driver/Driver.h"
#include "host/driver/Script.h"

namespace host {

class Desktop;
class XdotoolInput;

/// A driver with a phone in its hand: it knows the game's background work, and can leave the app and come back.
class Player : public Driver {
public:
    Phone& phone() { return phone_; }

    Player(PhoneSetup setup, double wallTime);
    ~Player() override;

    /// Lets game time pass no faster than real time while the app is on show or has business with the server: for
    /// people who watch, and for servers that keep their own time. A jump of the clock still takes no time, and nor
    /// does a wait while the app is away with its connection closed, or not running.
    void keepRealTime() { keepsRealTime_ = true; }
    /// In a window, taps, drags and keys become real mouse and key events, which xdotool sends to the display and
    /// the window passes on to the game as a person's.
    void useRealEvents();

    /// Waits for the loading scene to have given way to the game.
    void untilGameStarts();
    /// Leaves the app, and waits for it to finish its business with the server.
    void background();
    void foreground();
    /// Leaves the app for that long. It takes no frames, so days cost nothing.
    void stayAway(double seconds);
    /// Leaves the app, and then the system ends it.
    void quit();

    int gems() const;
    /// Adds the gem balance and the clock.
    std::string describe() const override;

    /// The driver's steps, and background, foreground, stayaway, quit, launch, drop and requests.
    Script script(std::ostream& output);
    /// Plays a script. Throws DriverError.
    void play(std::istream& script, std::ostream& output);
    /// Asked before every frame, and while a frame waits for real time or for background work: once it holds, the
    /// script stops where it is, `play` returns, and no frame waits for real time any more.
    std::function<bool()> stopWhen;
    /// Where `play` tells each part of the script as it begins it (Script::narrateTo), if anywhere.
    std::ostream* narration = nullptr;

private:
    std::string topScreenName() const override;
    bool playsInRealTime() const override;
    bool isToStop() const { return stopWhen && stopWhen(); }
    /// Unwinds the script that is playing, once it is to stop.
    void stopIfAsked();
    /// Lists, too, since they take the taps on their cells.
    std::vector<Screen::Sighting> responders(const Screen& screen) const override;
    void frame();

    bool touchesDirectly() const override { return !hand_; }
    void fingerDown(engine::Vec2 point) override;
    void fingerMove(engine::Vec2 point) override;
    void fingerUp(engine::Vec2 point) override;
    void typeLetters(std::string_view letters) override;
    void pressKey(Key key) override;

    Phone phone_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<XdotoolInput> hand_;
    bool keepsRealTime_ = false;
    bool playing_ = false;
};

}  // namespace host
