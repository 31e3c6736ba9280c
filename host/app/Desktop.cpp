/*
 * Plays the app in a window: each frame drains SDL's events, moves the wheel's finger and then
 * runs the phone, so that input is handed over before the game's own frame. Mouse and wheel feed
 * the same dispatcher, and wheel_ and mouseIsDown_ never hold together: a left button event lifts
 * the wheel's finger, and the wheel is ignored while the button is down. Closing the window leads
 * through the background to the end of the app.
 */
#include "host/app/Desktop.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <SDL.h>

#include "engine/core/Clock.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Keyboard.h"
#include "host/app/Phone.h"

using namespace engine;
using namespace std::chrono_literals;

namespace host {

namespace {

/// In points. It is further than a tap may wander, so that the first notch already drags.
constexpr float kWheelNotch = 140;
/// The part of its way that the wheel's finger goes in a frame.
constexpr float kWheelPace = 0.4f;
/// In seconds after the last turn: long enough for a list to have come to rest, so that it does not coast.
constexpr double kWheelHold = 0.35;
constexpr auto kLongestFarewell = 3s;

InputDispatcher& input() {
    return Director::get().getInputDispatcher();
}

}  // namespace

void Desktop::run() {
    runUntil([] { return false; });
}

void Desktop::runUntil(const std::function<bool()>& done) {
    // Letters reach Keyboard only as SDL_TEXTINPUT events, which SDL sends while text input is on.
    SDL_StartTextInput();
    for (auto start = std::chrono::steady_clock::now(); frame(); start = std::chrono::steady_clock::now()) {
        if (done()) return phone_.terminate();
        std::this_thread::sleep_until(start + std::chrono::duration<float>(Director::get().getAnimationInterval()));
    }
    quit();
}

bool Desktop::frame() {
    takeEvents();
    moveWheelFinger();
    phone_.frame();
    return !closed_ && !phone_.java.quitRequested;
}

void Desktop::quit() {
    phone_.background();
    const auto deadline = std::chrono::steady_clock::now() + kLongestFarewell;
    // The phone's frames must go on, as each one in the background asks anew how many tasks are
    // left. Tasks still open at the deadline are cut short.
    while (phone_.hasBackgroundTasks() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        phone_.frame();
    }
    phone_.terminate();
}

void Desktop::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) phone_.background();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) phone_.foreground();
            // Phone::foreground does nothing unless the app is in the background, so maximising an
            // open window changes nothing for the game.
            if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) phone_.foreground();
            break;
        case SDL_MOUSEMOTION:
            ++received_.motions;
            mouse_ = phone_.view.toFramePoint(Vec2(event.motion.x, event.motion.y));
            if (mouseIsDown_) input().moveTouch(mouse_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            ++received_.buttons;
            liftWheelFinger();
            mouse_ = phone_.view.toFramePoint(Vec2(event.button.x, event.button.y));
            mouseIsDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (!mouseIsDown_) {
                input().endTouch(mouse_);
            } else if (Rect({}, phone_.view.getFrameSize()).contains(mouse_)) {
                input().beginTouch(mouse_);
            }
            break;
        case SDL_MOUSEWHEEL: turnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_TEXTINPUT:
            received_.letters += std::strlen(event.text.text);
            Keyboard::get().insertText(event.text.text);
            break;
        case SDL_KEYDOWN:
            ++received_.keys;
            pressKey(event.key.keysym.sym, event.key.repeat != 0);
            break;
    }
}

void Desktop::pressKey(int key, bool repeated) {
    // Comes before the check for repeats: a held Backspace goes on deleting, while Return and Back
    // act once a press.
    if (key == SDLK_BACKSPACE) Keyboard::get().deleteBackward();
    if (repeated) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Keyboard::get().pressReturn();
    if (key == SDLK_ESCAPE) input().pressKey(KeyCode::Back);
}

void Desktop::turnWheel(Vec2 notches) {
    if (mouseIsDown_) return;
    if (!wheel_) {
        wheel_ = {mouse_, mouse_};
        input().beginTouch(mouse_);
    }
    // Quick turns add up: two notches before the finger moves put the goal 280 points away.
    wheel_->goal -= notches * kWheelNotch;
    wheel_->lastTurn = Clock::monotonic();
}

void Desktop::moveWheelFinger() {
    if (!wheel_) return;
    // Covers 0.4 of what is left: after one notch of 140 the finger moves 56, then 33.6, then
    // about 20, slowing down by itself.
    wheel_->location = mix(wheel_->location, wheel_->goal, kWheelPace);
    input().moveTouch(wheel_->location);
    if (Clock::monotonic() - wheel_->lastTurn > kWheelHold) liftWheelFinger();
}

// Cancelled rather than ended, so that scrolling never presses anything.
void Desktop::liftWheelFinger() {
    // Cancels only if there was a wheel finger, so a mouse release, which also comes through here,
    // leaves the mouse's own touch to endTouch.
    if (std::exchange(wheel_, std::nullopt)) input().cancelTouches();
}

}  // namespace host
