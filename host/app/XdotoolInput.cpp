/*
 * Turns each gesture or key into one run of the xdotool program, then waits until the desktop has
 * received the event. The calls share one order: read the desktop's count of such events, run
 * xdotool, and take events until the count passes that reading. Reading it first means that the
 * event can only push the count above it. The pixel last aimed at is kept between calls, since a
 * mouse that is already in place sends no motion to wait for.
 */
#include "host/app/XdotoolInput.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/render/View.h"
#include "host/app/Desktop.h"
#include "host/driver/Driver.h"

extern char** environ;

using namespace engine;
using namespace std::chrono_literals;

namespace host {

namespace {

/// In real time: a display that takes longer than this to deliver an event has lost it.
constexpr auto kLongestDelivery = 10s;

}  // namespace

// The motion and the button go in one run, and only the button, which comes last, is awaited.
// Whether the mouse had to move makes no difference here, so the result of aimAt is dropped.
void XdotoolInput::press(Vec2 point) {
    std::vector<std::string> arguments;
    aimAt(point, arguments);
    arguments.insert(arguments.end(), {"mousedown", "1"});
    const int buttons = desktop_.received().buttons;
    run(arguments);
    await([&] { return desktop_.received().buttons > buttons; }, "the mouse button to go down");
}

void XdotoolInput::move(Vec2 point) {
    std::vector<std::string> arguments;
    // A move to the same pixel would bring no motion, and the wait would end in an error after ten
    // seconds.
    if (!aimAt(point, arguments)) return;
    const int motions = desktop_.received().motions;
    run(arguments);
    await([&] { return desktop_.received().motions > motions; }, "the mouse to move");
}

void XdotoolInput::lift() {
    const int buttons = desktop_.received().buttons;
    run({"mouseup", "1"});
    await([&] { return desktop_.received().buttons > buttons; }, "the mouse button to come up");
}

// Keys go to the window under the mouse, or to the one with the focus, so the mouse is put there first.

void XdotoolInput::type(std::string_view letters) {
    if (!mouse_) move(view_.getFrameSize().center());
    // The count must rise by the text's size in bytes: after 5 letters, "abc" waits for 8.
    const std::size_t typed = desktop_.received().letters;
    // The "--" ends the options, so a text that begins with a dash is typed as well.
    run({"type", "--", std::string(letters)});
    await([&] { return desktop_.received().letters >= typed + letters.size(); }, "the letters to be typed");
}

void XdotoolInput::pressKey(const std::string& name) {
    if (!mouse_) move(view_.getFrameSize().center());
    const int keys = desktop_.received().keys;
    run({"key", name});
    await([&] { return desktop_.received().keys > keys; }, "the key " + name);
}

bool XdotoolInput::aimAt(Vec2 point, std::vector<std::string>& arguments) {
    const std::optional<Vec2> onDisplay = view_.toDisplayPosition(point);
    if (!onDisplay) throw DriverError("Real mouse events need a window");
    const Pixel pixel{static_cast<int>(std::lround(onDisplay->x)), static_cast<int>(std::lround(onDisplay->y))};
    // Compared after rounding to whole pixels: 9.6 and 10.4 are both 10, so going from one to the
    // other is no move.
    if (mouse_ == pixel) return false;
    mouse_ = pixel;
    arguments.insert(arguments.end(), {"mousemove", std::to_string(pixel.x), std::to_string(pixel.y)});
    return true;
}

// Without a shell, so that a typed text is only ever text.
void XdotoolInput::run(const std::vector<std::string>& arguments) const {
    // These pointers reach into the strings of the arguments, which must stay unchanged until the
    // program is spawned.
    std::vector<char*> argv{const_cast<char*>("xdotool")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) {
        throw DriverError("Cannot run xdotool: is it installed?");
    }
    int status = 0;
    // A signal that arrives meanwhile interrupts the wait without the child having ended, so it is
    // taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw DriverError("xdotool " + arguments.front() + " failed");
}

void XdotoolInput::await(const std::function<bool()>& arrived, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestDelivery;
    // Events are taken before the first check too, so one that is already there costs no sleep.
    for (desktop_.takeEvents(); !arrived(); desktop_.takeEvents()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw DriverError("The window never passed on " + std::string(what));
        }
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace host
