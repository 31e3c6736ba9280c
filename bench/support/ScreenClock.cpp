#include "bench/support/ScreenClock.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>

#include "Base/hud/HudLayer.h"
#include "Base/layout/QELLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/TypeName.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/driver/Driver.h"

using namespace engine;

namespace bench {

namespace {

/// The frames after the first that shows a screen, in which its lists and deferred work may still be filled in.
constexpr int kFramesAfterShowing = 10;

constexpr std::string_view kCloseButtons[] = {"exitButton", "closeButton", "backButton", "skipButton"};

/// Every instance of a class of screen that is in the scene.
std::set<const Node*> instancesOf(const std::string& screen) {
    std::set<const Node*> found;
    std::vector<const Node*> pending;
    if (const Scene* scene = Director::get().getRunningScene()) pending.push_back(scene);
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (dynamic_cast<const QELLayer*>(node) && typeName(typeid(*node)) == screen) found.insert(node);
        for (const Node* child : node->getChildren()) pending.push_back(child);
    }
    return found;
}

}  // namespace

ScreenClock::ScreenClock(RunningGame& game) : game_(game) {
    host::Phone& phone = game.player.phone();
    phone.afterFrame = [this, recordFrame = phone.afterFrame] {
        recordFrame();
        const double input = game_.player.inputProcessorTime();
        betweenFrames_.push_back((input - inputSoFar_) * 1000 + std::exchange(code_, 0));
        inputSoFar_ = input;
        if (!screen_.empty() && shownAt_ < 0) {
            for (const Node* instance : instancesOf(screen_)) {
                if (!before_.contains(instance)) shownAt_ = static_cast<int>(betweenFrames_.size()) - 1;
            }
        }
    };
}

ScreenClock::~ScreenClock() {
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
    screen_.clear();

    ScreenBuild build;
    const double painted = View::get().getPaintingProcessorTime();
    player.screenshot();
    build.painting = (View::get().getPaintingProcessorTime() - painted) * 1000;
    const int last = std::min(shownAt_ + kFramesAfterShowing, static_cast<int>(frames.processor.size()) - 1);
    for (int frame = 0; frame <= last; ++frame) {
        const double milliseconds = frames.processor[frame] + betweenFrames_[frame];
        if (frame <= shownAt_) build.untilShown += milliseconds;
        build.heaviestFrame = std::max(build.heaviestFrame, milliseconds);
    }
    return build;
}

void ScreenClock::close(const ScreenOpening& opening) {
    host::Player& player = game_.player;
    if (opening.leave) opening.leave();
    std::istringstream way(opening.close);
    std::ostringstream output;
    player.play(way, output);
    for (int attempt = 0; attempt < 12 && !isHome(); ++attempt) {
        // Another tab of the footer, where the back key would ask to quit, goes back by the matching screen's tab,
        // and anything else by the back key, or by its close button where the back key does nothing, as a player
        // would leave it.
        const QELLayer* top = HudLayer::get().getTopActiveObject();
        if (top && top->backKeyAction == BackKeyAction::AskToQuit) {
            player.tap("tab_1");
        } else if (!top || top->backKeyAction == BackKeyAction::Close) {
            player.back();
        } else if (!tapAny(kCloseButtons)) {
            break;
        }
        player.wait(1);
    }
    if (!isHome()) {
        throw host::DriverError("The way back to the matching screen ends at\n" + player.describe());
    }
}

bool ScreenClock::tapAny(std::span<const std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        try {
            if (game_.player.sees(button)) return game_.player.tap(button), true;
        } catch (const host::DriverError&) {
            // Covered: the next one may be on top.
        }
    }
    return false;
}

bool ScreenClock::isHome() const {
    const QELLayer* top = HudLayer::exists() ? HudLayer::get().getTopActiveObject() : nullptr;
    return top && typeName(typeid(*top)) == "MatchTabbedMenu";
}

}  // namespace bench
