/*
 * Plays the game from outside by making its frames: it moves the clock on, calls the frame
 * function, and touches, types and looks at the screen between frames. Waits and gestures all come
 * down to makeFrame, which lets background work come to rest before and after each frame. Acting
 * on a named target polls until the target can be reached, and gives up with a DriverError that
 * describes the screen. A press or a slide leaves the finger down at finger_, and a release or
 * fingerUp has to follow before the next gesture.
 */
#include "host/driver/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/TypeName.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/text/Keyboard.h"
#include "host/driver/Screen.h"

using namespace engine;
using namespace std::chrono_literals;

namespace host {

namespace {

// Also the length of every step in a gesture, and the shortest frame that a growing wait begins
// with.
constexpr double kFrame = 1.0 / 60;
/// No frame is longer than this part of the time waited so far, so short animations keep all their frames.
constexpr double kFrameGrowth = 1.0 / 30;
/// Short enough for the game's pings and timeouts.
constexpr double kLongestFrame = 1;
/// Short enough not to miss a text that shows only for a moment.
constexpr double kLongestWatchfulFrame = 0.1;
/// A longer wait plays only its first and its last minute, and the clock jumps over the rest.
constexpr double kLongestPlayedWait = 600;
constexpr double kPlayedAroundAJump = 60;
/// In real time: background work that takes this long is stuck.
constexpr auto kLongestWork = 120s;

InputDispatcher& input() {
    return Director::get().getInputDispatcher();
}

// Places are fractions of the screen from its top left, while the engine's points start at the
// bottom left, so y is turned over: 0.25 down the screen is 0.75 up. placeOf does the reverse.
Vec2 pointAt(Vec2 place) {
    return Director::get().getWinSize().at({place.x, 1 - place.y});
}

// True when the node is the ancestor itself or lies anywhere below it. A null ancestor holds
// nothing, which covers a layer without a parent.
bool holds(const Node* ancestor, const Node* node) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

/// Whether a touch that the layer has swallowed is a touch on the target, rather than on something that covers it.
bool speaksFor(const Layer& layer, const Node& target, const Screen& screen) {
    // A menu often has its caption as a sibling rather than a child, so a touch that the menu
    // takes also counts for what shares its parent.
    const bool menuBesideCaption = dynamic_cast<const Menu*>(&layer) && holds(layer.getParent(), &target);
    // A visible layer that the target is drawn above cannot be covering it, even though it is the
    // one that took the touch.
    const bool behind = layer.isVisibleInTree() && screen.isAbove(target, layer);
    return holds(&layer, &target) || holds(&target, &layer) || menuBesideCaption || behind;
}

// Depth first: the node's own text wins, then the first visible child that has one in its subtree.
// Empty when there is none.
std::string firstTextIn(const Node& node) {
    std::string text = Screen::textOf(node);
    for (const Node* child : node.getChildren()) {
        if (text.empty() && child->isVisible()) text = firstTextIn(*child);
    }
    return text;
}

}  // namespace

Driver::Driver(std::function<void()> frame, double wallTime) : clock_(wallTime), frame_(std::move(frame)) {}

// The name is what the error says when this work never ends.
void Driver::addBusyProbe(std::string name, std::function<bool()> isBusy) {
    busyProbes_.push_back({std::move(name), std::move(isBusy)});
}

// Waiting

void Driver::makeFrame(double seconds) {
    // Work already under way finishes before the clock moves, so it does not see time jump in the
    // middle. The second wait lets what the frame has started finish, so that the caller finds its
    // results.
    awaitIdle();
    clock_.advance(seconds);
    frameSpan_ = seconds;
    frame_();
    awaitIdle();
}

void Driver::awaitIdle() const {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWork;
    // Twice in a row, since work may pass from a probe that has not been asked yet to one that has.
    for (int quietRounds = 0; quietRounds < 2;) {
        const auto busy = std::ranges::find_if(busyProbes_, [](const BusyProbe& probe) { return probe.isBusy(); });
        if (busy == busyProbes_.end()) {
            ++quietRounds;
            continue;
        }
        // Checked only while something is busy, so a rest that comes late still counts. The
        // deadline is in real time, because the game's clock stands still here.
        if (std::chrono::steady_clock::now() > deadline) throw DriverError(busy->name + " never came to rest");
        quietRounds = 0;
        std::this_thread::sleep_for(100us);
    }
}

void Driver::step() {
    makeFrame(kFrame);
}

// A wait of 1000 s plays 60 s, moves the clock on by 880 s in one go and plays the last 60 s. In
// real time there is no jump, and the whole wait is played.
void Driver::wait(double seconds) {
    if (seconds <= kLongestPlayedWait || playsInRealTime()) return play(seconds);
    play(kPlayedAroundAJump);
    awaitIdle();
    clock_.advance(seconds - 2 * kPlayedAroundAJump);
    play(kPlayedAroundAJump);
}

void Driver::play(double seconds) {
    for (double waited = 0; waited < seconds;) {
        // Frames grow with the time waited: they stay at 1/60 s for the first half second, are 0.1
        // s long after 3 s, and reach the full second after 30 s.
        const double frame = std::clamp(waited * kFrameGrowth, kFrame, kLongestFrame);
        // The last frame takes exactly what is left. The extra hundredth absorbs rounding, which
        // could otherwise leave a sliver of a frame at the end.
        const bool last = seconds - waited < frame * 1.01;
        makeFrame(last ? seconds - waited : frame);
        waited = last ? seconds : waited + frame;
    }
}

// The condition is tried before any frame is made and again after each one, so it may hold without
// time passing. It may also act, as in tap, where each try is a touch. The frames stop growing at
// 0.1 s, after 3 s of waiting.
bool Driver::poll(const std::function<bool()>& condition) {
    for (double waited = 0; !condition();) {
        if (waited >= kPatience) return false;
        const double frame = std::clamp(waited * kFrameGrowth, kFrame, kLongestWatchfulFrame);
        makeFrame(frame);
        waited += frame;
    }
    return true;
}

void Driver::until(const std::function<bool()>& condition, std::string_view what) {
    if (!poll(condition)) fail(fmt::format("Waited {} s for {}", kPatience, what));
}

void Driver::until(std::string_view target) {
    until([&] { return sees(target); }, fmt::format("\"{}\"", target));
}

void Driver::untilGone(std::string_view target) {
    until([&] { return !sees(target); }, fmt::format("\"{}\" to go", target));
}

// Acting

void Driver::tap(std::string_view target) {
    // Holds the reason of the latest failed try, so that the error names what stood in the way at
    // the end.
    std::string obstacle;
    if (!poll([&] { return (obstacle = press(target)).empty(); })) {
        fail(fmt::format("Cannot tap \"{}\": {}", target, obstacle));
    }
    release();
}

// Waits until some target on the screen takes a touch, and then cancels that touch, so that
// nothing is tapped.
void Driver::untilResponsive() {
    std::string obstacle;
    const auto touchAnything = [&] {
        const Screen screen;
        const auto candidates = responders(screen);
        obstacle = candidates.empty() ? "nothing to tap is in sight" : touchFirst(candidates, screen);
        return obstacle.empty();
    };
    if (!poll(touchAnything)) fail(fmt::format("Waited {} s for a touch to be taken: {}", kPatience, obstacle));
    input().cancelTouches();
    step();
}

// Returns an empty string with the finger down on the target, or else what is in the way, with no
// finger down.
std::string Driver::press(std::string_view target) {
    const Screen screen;
    std::string obstacle = touchFirst(screen.find(target), screen);
    // The touch in touchFirst was made straight on the dispatcher to learn who takes it. A driver
    // that does not touch directly gives that one up and puts its finger down at the same point in
    // its own way.
    if (obstacle.empty() && !touchesDirectly()) {
        input().cancelTouches();
        fingerDown(finger_);
    }
    return obstacle;
}

// Only a real touch tells who takes it, so the finger goes down, and is cancelled if it met the wrong layer.
std::string Driver::touchFirst(const std::vector<Screen::Sighting>& candidates, const Screen& screen) {
    if (!Director::get().isAnimating()) return "the app is in the background";
    // With an overlay up, the touch is tried even though events are off.
    if (!Director::get().getEventDispatcher().isEnabled() && !Director::get().getOverlay())
        return "scenes are changing";

    std::string obstacle = "it is not in sight";
    for (const auto [node, point] : candidates) {
        if (!Screen::isEnabled(*node)) {
            obstacle = "it is disabled";
            continue;
        }
        // Kept for release, which lifts the finger at this same point.
        finger_ = point;
        const Layer* swallower = nullptr;
        handle([&] { swallower = input().beginTouch(finger_); });
        // A touch that nothing swallows is good enough for an ordinary node, but a menu item works
        // only through its menu, so there it means that the menu is not listening.
        if ((swallower && speaksFor(*swallower, *node, screen)) || (!swallower && !dynamic_cast<MenuItem*>(node))) {
            return {};
        }
        obstacle = swallower ? "the touch goes to a " + typeName(typeid(*swallower)) : "its menu takes no touches";
        // The wrong layer has had the touch begin, so it is cancelled before the next candidate is
        // tried.
        input().cancelTouches();
    }
    return obstacle;
}

// The frame before lifting lets the game show the touch while it is held; the one after lets it
// react.
void Driver::release() {
    step();
    fingerUp(finger_);
    step();
}

// Touches the place where the target is, whoever takes the touch there, so it skips the checks
// that tap makes.
void Driver::tapOver(std::string_view target) {
    tapAt(placeOf(target));
}

void Driver::tapAt(Vec2 place) {
    finger_ = pointAt(place);
    fingerDown(finger_);
    release();
}

void Driver::drag(Vec2 fromPlace, Vec2 toPlace, double seconds) {
    slide(pointAt(fromPlace), pointAt(toPlace), seconds);
    fingerUp(finger_);
    step();
}

// Leaves the finger down at the end, so that the caller decides whether to hold it still or to
// lift it.
void Driver::slide(Vec2 from, Vec2 to, double seconds) {
    finger_ = from;
    fingerDown(from);
    step();
    // A slide of 0.1 s has 6 moves. At least one is made, so even a slide of no length in time
    // arrives at its end.
    const int frames = std::max(static_cast<int>(std::lround(seconds / kFrame)), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        finger_ = mix(from, to, static_cast<float>(frame) / frames);
        fingerMove(finger_);
        step();
    }
}

// Drags the list that holds the target, a stride at a time, until the target is in sight. The
// target has to exist somewhere in the scene first, and its position is read again before each
// drag, as the last one has moved it.
void Driver::scrollTo(std::string_view target) {
    constexpr int kMostDrags = 50;
    constexpr float kStride = 0.3f;
    constexpr double kRest = 0.6;

    until([&] { return Screen().findAnywhere(target) != nullptr; }, fmt::format("\"{}\"", target));
    for (int drags = 0; !sees(target); ++drags) {
        const Node* node = Screen().findAnywhere(target);
        if (!node || drags == kMostDrags) fail(fmt::format("Cannot scroll to \"{}\"", target));
        const Vec2 goal = node->getWorldBoundingBox().center();

        // The list is the nearest ancestor that has a size and a part in sight.
        std::optional<Vec2> grip;
        for (const Node* above = node->getParent(); above && !grip; above = above->getParent()) {
            if (!above->getContentSize().isEmpty()) grip = Screen::pointInSight(*above);
        }
        if (!grip) fail(fmt::format("No list holds \"{}\"", target));

        const Size stride = Director::get().getWinSize() * kStride;
        // The way that the content has to go, and so the finger too. With the grip at 400 and the
        // target at -200, the way is 600 up; on a screen 1000 high a drag covers at most 300 of
        // it.
        const Vec2 way = *grip - goal;
        // Only the longer of the two directions is dragged, since a slanted drag could be taken
        // for the other one.
        const bool sideways = std::abs(way.x) > std::abs(way.y);
        slide(*grip,
              *grip + (sideways ? Vec2(std::clamp(way.x, -stride.width, stride.width), 0)
                                : Vec2(0, std::clamp(way.y, -stride.height, stride.height))),
              0.1);
        wait(kRest);  // With the finger still down, so that the list does not coast.
        release();
    }
}

void Driver::type(std::string_view text) {
    until([] { return Keyboard::get().isOpen(); }, "the keyboard");
    while (!text.empty()) {
        // Takes the run of letters up to the next line break or backspace, or to the end. For
        // "ab\nc" that gives "ab", then Return, then "c".
        const std::size_t letters = std::min(text.find_first_of("\n\b"), text.size());
        if (letters > 0) {
            typeLetters(text.substr(0, letters));
        } else {
            pressKey(text.front() == '\n' ? Key::Return : Key::Backspace);
        }
        // When a key was pressed no letters were counted, so its one character is removed here;
        // without that the loop would not end.
        text.remove_prefix(std::max<std::size_t>(letters, 1));
    }
    step();
}

void Driver::back() {
    pressKey(Key::Back);
    step();
}

// Input runs outside the frame function, so the processor time that this thread spends on it is
// added up separately.
void Driver::handle(const std::function<void()>& input) {
    const double start = Clock::threadProcessorTime();
    input();
    inputProcessorTime_ += Clock::threadProcessorTime() - start;
}

void Driver::fingerDown(Vec2 point) {
    handle([point] { input().beginTouch(point); });
}

void Driver::fingerMove(Vec2 point) {
    handle([point] { input().moveTouch(point); });
}

void Driver::fingerUp(Vec2 point) {
    handle([point] { input().endTouch(point); });
}

void Driver::typeLetters(std::string_view letters) {
    handle([letters] { Keyboard::get().insertText(letters); });
}

void Driver::pressKey(Key key) {
    handle([key] {
        switch (key) {
            case Key::Return: return Keyboard::get().pressReturn();
            case Key::Backspace: return Keyboard::get().deleteBackward();
            case Key::Back: return input().pressKey(KeyCode::Back);
        }
    });
}

// Looking

bool Driver::sees(std::string_view target) const {
    return count(target) > 0;
}

int Driver::count(std::string_view target) const {
    return static_cast<int>(Screen().find(target).size());
}

std::vector<std::string> Driver::texts() const {
    return Screen().texts();
}

Node& Driver::awaitNode(std::string_view target) {
    until(target);
    // The condition has just held and no frame has been made since, so there is a first sighting.
    // The node belongs to the scene and outlives this temporary Screen.
    return *Screen().find(target).front().node;
}

std::string Driver::textOf(std::string_view target) {
    return firstTextIn(awaitNode(target));
}

Vec2 Driver::placeOf(std::string_view target) {
    const Vec2 point = *Screen::pointInSight(awaitNode(target));
    const Size screen = Director::get().getWinSize();
    return {point.x / screen.width, 1 - point.y / screen.height};
}

Image Driver::screenshot() const {
    return View::get().capture([](Renderer& renderer) { Director::get().visit(renderer); });
}

void Driver::shot(const std::string& path) const {
    Image image = screenshot();
    // Saving uses up the image, so the check for an empty one has to come first.
    if (image.empty() || !std::move(image).save(path, Image::Alpha::Drop)) throw DriverError("Cannot write " + path);
}

std::string Driver::describe() const {
    const Screen screen;
    return fmt::format("screen: {}\ntexts: {}\ntappable: {}\n", topScreenName(), fmt::join(screen.texts(), " | "),
                       fmt::join(screen.tappableNames(), " | "));
}

std::string Driver::topScreenName() const {
    const Scene* scene = Director::get().getRunningScene();
    return scene ? typeName(typeid(*scene)) : "none";
}

// Does not return. The description is taken at the moment of failure, so the error shows the
// screen as it was then.
void Driver::fail(const std::string& problem) const {
    throw DriverError(problem + '\n' + describe());
}

}  // namespace host
