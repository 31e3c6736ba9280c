#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/scene/Hooks.h"

namespace engine {

/// Runs the show: it holds the scene that is on screen and makes each frame.
///
/// A frame steps the actions, then the timers, then the game's main-thread jobs; switches scenes if that was asked
/// for; draws; and drains the autorelease pool.
class Director : public Service<Director> {
public:
    Director();
    ~Director();

    Hooks hooks;

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }
    InputDispatcher& getInputDispatcher() { return *inputDispatcher_; }

    /// The size of the screen. A point is a pixel.
    Size getWinSize() const;

    /// Shows the scene from the next frame on, or from `setNextScene`.
    void replaceScene(Scene* scene);
    /// Completes the pending switch of scenes now.
    void setNextScene();
    Scene* getRunningScene() const { return runningScene_; }
    /// A node that lies over every scene, is offered input first and stays when scenes change: a system dialog.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_; }

    /// While paused, frames are drawn but actions and timers stand still. Any thread may ask.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    /// While stopped, `mainLoop` makes no frames.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    /// The time that the host should leave between two frames.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    float getDeltaTime() const { return deltaTime_; }

    /// Makes one frame, for the time that the clock has moved since the last.
    void mainLoop();
    /// In seconds of real time, what the last frame took, but for rasterising and presenting it: the updates, the
    /// jobs, the walk and the batching.
    double getFrameWorkTime() const { return frameWorkTime_; }
    /// The same work in seconds of this thread's processor time, which other programs on the machine do not spoil.
    double getFrameWorkProcessorTime() const { return frameWorkProcessorTime_; }
    /// Walks the scene and the overlay through the renderer without advancing them.
    void visit(Renderer& renderer);

    /// Has the next `mainLoop` take the scene down for good.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }

private:
    void measureFrame();
    void takeDownScenes();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<InputDispatcher> inputDispatcher_;
    AutoManagedPtr<Scene> runningScene_;
    AutoManagedPtr<Scene> nextScene_;
    AutoManagedPtr<Node> overlay_;

    float animationInterval_ = 1.f / 60;
    float deltaTime_ = 0;
    double lastFrameTime_ = 0;
    double frameWorkTime_ = 0;
    double frameWorkProcessorTime_ = 0;
    std::atomic<bool> paused_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace engine
