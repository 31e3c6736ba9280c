// The main layer's loading indicator: three diamonds that pulse in turn.

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr float kGracePeriod = 0.1f;
constexpr float kTimeout = 10;
constexpr float kPulseStagger = 0.11f;
constexpr float kPulseDuration = 0.71f;
/// A diamond at rest, as a share of its size at the height of a pulse.
constexpr float kRestingSize = 0.8f;

Node& loadingWheel() {
    return MainLayer::get().node("loadingWheel");
}

Node& diamond(int index) {
    return *MainLayer::get().getDiamondWithIndex(index);
}

Action* pulse(int index) {
    return call([index] {
        // A pulse ends at the scale that it began with, so one begun during another would never shrink back.
        if (diamond(index).getNumberOfRunningActions() > 0) return;
        diamond(index).runAction(AnimationController::createDiamondAction(index));
    });
}

}  // namespace

void AnimationController::animateLoading() {
    MainLayer::get().setTouchEnabledOnScreen(false);
    loadingWheel().runAction(sequence(delay(kGracePeriod), call(startLoadingAnimation)));
}

void AnimationController::startLoadingAnimation() {
    loadingWheel().setVisible(true);
    loadingWheel().runAction(repeatForever(
        sequence(pulse(0), delay(kPulseStagger), pulse(1), delay(kPulseStagger), pulse(2), delay(kPulseDuration))));
    MainLayer::get().runAction(sequence(delay(kTimeout), call(stopLoadingAnimation)));
}

void AnimationController::stopLoadingAnimation() {
    loadingWheel().setVisible(false);
    loadingWheel().stopAllActions();
    MainLayer::get().stopAllActions();
    MainLayer::get().setTouchEnabledOnScreen(true);
}

Action* AnimationController::createDiamondAction(int index) {
    const float peak = diamond(index).getScale() / kRestingSize;
    return sequence(scaleTo(0.21f, peak), scaleTo(0.36f, 0.75f * peak), scaleTo(0.14f, kRestingSize * peak));
}
