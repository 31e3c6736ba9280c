/*
 * Holds the scene behind a fading layer for a fixed time, with touches blocked, then gives the
 * touches back and leaves through the callback. The callback is kept from init until the timer
 * moves it out or cleanup drops it.
 */
#include "story/meters/EndDateOverlay.h"

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kDuration = 2;

}  // namespace

EndDateOverlay* EndDateOverlay::create(Callback callback) {
    return createObjectFunction<EndDateOverlay>(std::move(callback));
}

bool EndDateOverlay::init(Callback callback) {
    if (!initScreen("EndDateOverlay.plist")) return false;
    callback_ = std::move(callback);
    setTouchEnabledOnScreen(false);
    Node& overlay = node("overlay");
    // Stretches the height alone: a node 500 high on a screen 1000 high gets a scale of 2.
    overlay.setScaleY(QELDeviceInfo::getDeviceSize().height / overlay.getContentSize().height);
    return true;
}

void EndDateOverlay::onEnter() {
    QELLayer::onEnter();
    AnimationController::animateFadeIn(rootNode(), 0.2f);
    runAction(sequence(delay(kDuration), call([this] {
                           // Undoes the block set in init, before the callback takes over.
                           setTouchEnabledOnScreen(true);
                           exitMenuWithCallback(std::move(callback_));
                       })));
}

void EndDateOverlay::cleanup() {
    QELLayer::cleanup();
    // Its timer is gone, so the callback can no longer run.
    callback_ = {};
}
