/*
 * Drives the game frame by frame and swaps its scenes. `replaceScene` notes the wanted scene, and
 * `mainLoop` makes the switch through `setNextScene` after the updates and before drawing, so a
 * scene that asks from its own action or timer is not taken down in the middle of it. Once an end
 * is requested, the next `mainLoop` takes everything down and later ones do nothing.
 */
#include "engine/scene/Director.h"

#include <chrono>
#include <limits>
#include <utility>

#include "engine/actions/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/View.h"
#include "engine/scene/Application.h"
#include "engine/scene/CrossFade.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

// A scene that a `CrossFade` brought in is running already and gets the second call alone.
void enter(Node& root) {
    if (!root.isRunning()) root.onEnter();
    root.onEnterTransitionDidFinish();
}

void leave(Node& root) {
    if (root.isRunning()) root.onExit();
    root.cleanup();
}

// `visit` repeats this walk, which catches children added since the last one.
void liftAboveEverything(Node& node) {
    node.setGlobalZOrder(std::numeric_limits<float>::max());
    for (Node* child : node.getChildren()) liftAboveEverything(*child);
}

}  // namespace

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      inputDispatcher_(std::make_unique<InputDispatcher>()),
      lastFrameTime_(Clock::monotonic()) {}

Director::~Director() {
    takeDownScenes();
    Settings::get().flush();
}

Size Director::getWinSize() const {
    return View::exists() ? View::get().getFrameSize() : View::kDefaultFrameSize;
}

void Director::replaceScene(Scene* scene) {
    nextScene_ = scene;
}

void Director::setNextScene() {
    // Taken out first, so that a `replaceScene` made while scenes leave and enter stays pending
    // for the next call.
    const AutoManagedPtr<Scene> next = std::move(nextScene_);
    if (!next || next == runningScene_) return;
    // Changed before `leave`: a `CrossFade` on its way out spares the scene that `getRunningScene`
    // names and takes down the other.
    const AutoManagedPtr<Scene> previous = std::exchange(runningScene_, next);

    // A fade still draws the scene it replaces, so that one keeps running until the fade's
    // `onExit` ends it.
    const auto* fade = dynamic_cast<CrossFade*>(next.get());
    const bool fadesAway = fade && fade->getOutgoingScene() == previous;
    if (previous && !fadesAway) leave(*previous);
    enter(*next);
}

void Director::setOverlay(Node* overlay) {
    if (overlay == overlay_) return;
    if (const AutoManagedPtr<Node> previous = std::exchange(overlay_, overlay)) leave(*previous);
    if (overlay) enter(*overlay);
}

void Director::resume() {
    if (paused_.exchange(false)) lastFrameTime_ = Clock::monotonic();
}

// Nothing is measured while stopped; without a new start, a stop of 10 s would reach the actions
// as one step of 10 s.
void Director::startAnimation() {
    if (!std::exchange(animating_, true)) lastFrameTime_ = Clock::monotonic();
}

void Director::mainLoop() {
    if (std::exchange(endRequested_, false)) {
        ended_ = true;
        takeDownScenes();
    }
    if (ended_ || !animating_) return;

    // The game's clock may be anybody's, so the work is timed by the system's.
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = Clock::threadProcessorTime();
    measureFrame();
    if (!paused_) {
        actionManager_->update(deltaTime_);
        scheduler_->update(deltaTime_);
    }
    if (hooks.runMainThreadJobs) hooks.runMainThreadJobs(deltaTime_);
    setNextScene();

    double rasterising = 0;
    double rasterisingProcessor = 0;
    if (View::exists()) {
        View::get().drawFrame([this](Renderer& renderer) { visit(renderer); });
        rasterising = View::get().getRasterisingTime();
        rasterisingProcessor = View::get().getRasterisingProcessorTime();
    }
    // A delta of 0.02 s reports 50 frames per second; zero cannot be divided by.
    if (deltaTime_ > 0 && Application::exists()) Application::get().onFrameDrawn(1.0 / deltaTime_);

    AutoreleasePool::get().clear();
    Settings::get().flush();
    frameWorkTime_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - rasterising;
    frameWorkProcessorTime_ = Clock::threadProcessorTime() - processorStart - rasterisingProcessor;
}

void Director::visit(Renderer& renderer) {
    if (runningScene_) runningScene_->visit(renderer, {});
    if (overlay_) {
        liftAboveEverything(*overlay_);
        overlay_->visit(renderer, {});
    }
}

void Director::measureFrame() {
    const double now = Clock::monotonic();
    // A clock that went back gives a step of 0, not a negative one.
    deltaTime_ = static_cast<float>(std::max(now - std::exchange(lastFrameTime_, now), 0.0));
}

void Director::takeDownScenes() {
    inputDispatcher_->cancelTouches();
    setOverlay(nullptr);
    // With no running scene left to spare, a `CrossFade` on screen takes down both of its scenes.
    if (const AutoManagedPtr<Scene> scene = std::move(runningScene_)) leave(*scene);
    nextScene_.reset();
    actionManager_->clear();
    scheduler_->discardCancelled();
    AutoreleasePool::get().clear();
}

}  // namespace engine
