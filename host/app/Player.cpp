/*
 * Lets scripts play the app on a Phone: Driver supplies the basic steps and the waiting, and is
 * given frame() to call. Touches and keys take Driver's own way or, after useRealEvents, go
 * through XdotoolInput to the window, whose events Desktop hands to the game. A request to stop is
 * met by throwing Stopped from a frame or a busy probe; this happens only while play is running a
 * script, and play catches it.
 */
#include "host/app/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <ostream>
#include <set>
#include <thread>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "Base/downloads/Downloader.h"
#include "Base/hud/HudLayer.h"
#include "Base/layout/QELLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/scene/GameScene.h"
#include "Base/threads/ThreadController.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Director.h"
#include "host/app/Desktop.h"
#include "host/app/XdotoolInput.h"
#include "host/java/classes/NotificationHandler.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace host {

// Driver is constructed before phone_, so the callback must not be called until this constructor
// is through.
Player::Player(PhoneSetup setup, double wallTime) : Driver([this] { frame(); }, wallTime), phone_(std::move(setup)) {
    addBusyProbe("The workers", [] { return ThreadController::exists() && !ThreadController::get().areWorkersIdle(); });
    addBusyProbe("The downloader", [] { return Downloader::exists() && !Downloader::get().isIdle(); });
    addBusyProbe("The server", [this] {
        if (!phone_.usesStandInServer()) return false;
        // Updated first, so that the answer is not left over from the last frame. Another server
        // cannot be asked, and never counts as busy.
        phone_.server().update();
        return !phone_.server().isIdle();
    });
    // Background work may take long against another server; the end of a script need not wait for it.
    addBusyProbe("The end of the script", [this] {
        stopIfAsked();
        return false;
    });
}

Player::~Player() = default;

void Player::useRealEvents() {
    if (!phone_.view.hasWindow()) throw DriverError("Real events need a window");
    desktop_ = std::make_unique<Desktop>(phone_);
    hand_ = std::make_unique<XdotoolInput>(*desktop_, phone_.view);
    // Desktop's run and runUntil turn text input on themselves, but here its frame() is called
    // without them.
    SDL_StartTextInput();
}

namespace {

/// Unwinds the step under way when the script is to stop.
struct Stopped {};

}  // namespace

void Player::stopIfAsked() {
    if (!playing_ || !isToStop()) return;
    // Cleared before the throw, so that frames made while the script unwinds, or after it, do not
    // throw again.
    playing_ = false;
    throw Stopped();
}

bool Player::playsInRealTime() const {
    const bool hasBusinessWithTheServer =
        phone_.isRunning() && (!phone_.isInBackground() || phone_.hasBackgroundTasks());
    // With no app, or one in the background with no tasks left, nothing is under way with the
    // server, and frames follow each other without a wait.
    return keepsRealTime_ && hasBusinessWithTheServer && !isToStop();
}

void Player::frame() {
    stopIfAsked();
    const auto start = std::chrono::steady_clock::now();
    if (desktop_) {
        if (!desktop_->frame()) throw DriverError("The window was closed");
    } else {
        if (phone_.view.hasWindow() && SDL_QuitRequested()) throw DriverError("The window was closed");
        phone_.frame();
    }
    if (!playsInRealTime()) return;
    // The frame lasts the time that it stands for, in slices, so that an end that is asked for is not kept waiting.
    constexpr auto kSlice = std::chrono::milliseconds(50);
    const auto end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(frameSpan()));
    // The frame's own work counts: a span of 120 ms whose work took 30 sleeps until 50, 100 and
    // 120 ms after the start. Work that overran the span leaves nothing to sleep.
    for (auto now = start; now < end && !isToStop(); now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_until(std::min(end, now + kSlice));
    }
}

void Player::untilGameStarts() {
    // The scene may exist before it is shown, so it must also be the running one.
    until([] { return GameScene::exists() && Director::get().getRunningScene() == &GameScene::get(); },
          "the game to start");
}

void Player::background() {
    phone_.background();
    until([this] { return !phone_.hasBackgroundTasks(); }, "the background tasks to end");
    step();  // What they sent last is still on its way.
}

void Player::foreground() {
    phone_.foreground();
    step();
}

void Player::stayAway(double seconds) {
    background();
    // Moved only once the background tasks are done, so the app meets the whole gap at once on its
    // return.
    clock().advance(seconds);
    foreground();
}

void Player::quit() {
    background();
    phone_.terminate();
}

int Player::gems() const {
    if (!GameScene::exists()) fail("There are no gems before the game has started");
    return PlayerState::get().getPlayerGems();
}

std::string Player::describe() const {
    if (!phone_.isRunning()) return "The app is not running\n";
    const std::string balance = GameScene::exists() ? fmt::format("gems: {}\n", gems()) : "";
    // To the thousandth of a second, so that two runs of a script whose frames fall at other moments tell apart.
    const auto milliseconds = std::llround(Clock::now() * 1000);
    // Split after rounding, so that the parts agree: 59.9996 s becomes 60000 ms and reads
    // 01:00.000, not 59 with 1000 thousandths.
    const std::time_t seconds = milliseconds / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return Driver::describe() + balance +
           fmt::format("clock: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} UTC\n", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds % 1000);
}

std::string Player::topScreenName() const {
    // The HUD's top active layer goes first, by the name of its actual class; Driver's answer
    // serves when there is none.
    const QELLayer* top = HudLayer::exists() ? HudLayer::get().getTopActiveObject() : nullptr;
    return top ? typeName(typeid(*top)) : Driver::topScreenName();
}

void Player::fingerDown(Vec2 point) {
    hand_ ? hand_->press(point) : Driver::fingerDown(point);
}

void Player::fingerMove(Vec2 point) {
    hand_ ? hand_->move(point) : Driver::fingerMove(point);
}

void Player::fingerUp(Vec2 point) {
    // The real button is let go where the pointer already is, so `point` counts only without a
    // hand.
    hand_ ? hand_->lift() : Driver::fingerUp(point);
}

void Player::typeLetters(std::string_view letters) {
    hand_ ? hand_->type(letters) : Driver::typeLetters(letters);
}

void Player::pressKey(Key key) {
    if (!hand_) return Driver::pressKey(key);
    switch (key) {
        case Key::Return: return hand_->pressKey("Return");
        case Key::Backspace: return hand_->pressKey("BackSpace");
        // Escape comes back through Desktop::pressKey, which makes it the Back key.
        case Key::Back: return hand_->pressKey("Escape");
    }
}

// The steps hold references to this player and to `output`, so both must outlive the returned
// Script.
Script Player::script(std::ostream& output) {
    Script steps(*this, output);
    steps.addStep("background", [this] { background(); });
    steps.addStep("foreground", [this] { foreground(); });
    steps.addStep("stayaway", [this](const std::string& seconds) {
        const float away = Script::number(seconds, "stayaway SECONDS");
        if (away < 0) throw DriverError("Nobody comes back before they left");
        stayAway(away);
    });
    steps.addStep("notification", [this](const std::string& text) {
        auto& notifications = phone_.java.get<java::NotificationHandler>();
        const std::vector<std::string> bodies = notifications.bodies();
        const auto found =
            std::ranges::find_if(bodies, [&text](const std::string& body) { return Screen::matches(text, body); });
        if (found == bodies.end()) {
            std::string waiting;
            for (const std::string& body : bodies) waiting += "\n  " + body;
            throw DriverError("No notification that says \"" + text + "\" is waiting. There are:" + waiting);
        }
        // openScheduled counts from 1, so the body at index 0 is opened as 1. If several match,
        // the first is taken.
        notifications.openScheduled(found - bodies.begin() + 1);
    });
    steps.addStep("quit", [this] { quit(); });
    steps.checkBeforeEachStep([this](const std::string& verb) {
        // Other verbs pass unchecked, as `launch` must: it starts the app.
        const bool looksAtTheApp = std::set<std::string>{"until", "tap", "drag", "type", "back", "shot"}.contains(verb);
        if (looksAtTheApp && !phone_.isRunning()) throw DriverError("The app is not running: launch it first");
    });
    steps.addStep("launch", [this] {
        if (phone_.isRunning()) throw DriverError("The app is running already: quit it first");
        phone_.launch();
        untilGameStarts();
    });
    steps.addStep("drop", [this] {
        if (!phone_.usesStandInServer()) throw DriverError("Only the stand-in server drops its sockets here");
        phone_.server().dropSockets();
        step();
    });
    steps.addStep("requests", [&output, this] { output << phone_.server().describeRequests() << std::flush; });
    return steps;
}

std::vector<Screen::Sighting> Player::responders(const Screen& screen) const {
    std::vector<Screen::Sighting> found = screen.tappable();
    for (const Screen::Sighting& sighting : screen.all()) {
        // Scroll lists are added because they answer a drag, whether or not they can be tapped.
        if (dynamic_cast<const ScrollList*>(sighting.node)) found.push_back(sighting);
    }
    return found;
}

void Player::play(std::istream& lines, std::ostream& output) {
    playing_ = true;
    try {
        Script steps = script(output);
        if (narration) steps.narrateTo(*narration);
        // Only Stopped is caught here: a stop that was asked for is a quiet end, while any other
        // exception that leaves run goes on to the caller.
        steps.run(lines);
    } catch (const Stopped&) {
    }
    playing_ = false;
}

}  // namespace host
