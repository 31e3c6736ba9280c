// Scale bounces, and the gestures that tutorials show.

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

/// The share of a bounce that is spent between nothing and the overshoot.
constexpr float kLongLeg = 0.8f;

Action* bounceIn(float scale, float overshoot, float duration) {
    return sequence(easeSineInOut(scaleTo(kLongLeg * duration, scale + overshoot)),
                    easeSineInOut(scaleTo((1 - kLongLeg) * duration, scale)));
}

}  // namespace

void AnimationController::animateAppearWithBounce(Node& node, float overshoot, float duration, float wait) {
    node.runAction(getAnimateAppearWithBounce(node, overshoot, duration, wait));
}

Action* AnimationController::getAnimateAppearWithBounce(Node& node, float overshoot, float duration, float wait) {
    const float scale = node.getScale();
    node.setScale(0);
    return sequence(delay(wait), bounceIn(scale, overshoot, duration));
}

void AnimationController::animateDisappearWithBounce(Node& node, float overshoot, float duration, float wait) {
    node.runAction(getAnimateDisappearWithBounce(node, overshoot, duration, wait));
}

Action* AnimationController::getAnimateDisappearWithBounce(const Node& node, float overshoot, float duration,
                                                           float wait) {
    const float shrinking = overshoot > 0 ? kLongLeg : 1;
    return sequence(delay(wait), easeSineInOut(scaleTo((1 - shrinking) * duration, node.getScale() + overshoot)),
                    easeSineInOut(scaleTo(shrinking * duration, 0)));
}

void AnimationController::animateAppearWithScaleUp(Node& node, float scaleY, float duration, float wait) {
    const float scaleX = node.getScaleX();
    node.setScaleY(0);
    node.runAction(sequence(delay(wait), easeSineOut(scaleTo(0.7f * duration, scaleX, scaleY + 0.05f)),
                            easeSineOut(scaleTo(0.3f * duration, scaleX, scaleY))));
}

Action* AnimationController::getFadeToWithBounce(Node& node, bool scaleUp, int startOpacity, int endOpacity,
                                                 float overshoot, float duration, float wait) {
    node.setVisible(true);
    node.setOpacity(startOpacity);
    Action* bounce = scaleUp ? getAnimateAppearWithBounce(node, overshoot, duration)
                             : getAnimateDisappearWithBounce(node, overshoot, duration);
    return sequence(delay(wait), together(bounce, sequence(delay(duration / 2), fadeTo(duration / 2, endOpacity))));
}

Action* AnimationController::getFadeInWithBounce(Node& node, float overshoot, float duration, float wait) {
    return getFadeToWithBounce(node, true, 0, Node::kOpaque, overshoot, duration, wait);
}

Action* AnimationController::getFadeOutWithBounce(Node& node, float overshoot, float duration, float wait) {
    return getFadeToWithBounce(node, false, Node::kOpaque, 0, overshoot, duration, wait);
}

void AnimationController::implodeWithShiftAnimation(Node& node, float overshoot, float duration, float wait,
                                                    float shiftY, float shiftDelay, Callback callback) {
    Action* shift = sequence(delay(wait + shiftDelay), moveBy(std::max(duration - shiftDelay, 0.f), {0, shiftY}));
    node.runAction(
        sequence(together(getFadeOutWithBounce(node, overshoot, duration, wait), shift), call(std::move(callback))));
}

void AnimationController::animateFadeOutAndReappearWithBounce(Node& node, float duration, Callback whileHidden,
                                                              float overshoot, float wait) {
    const auto startOver = [&node, whileHidden = std::move(whileHidden)] {
        node.setScale(0);
        if (whileHidden) whileHidden();
        node.setOpacity(Node::kOpaque);
        node.setVisible(true);
    };
    node.runAction(
        sequence(getFadeOut(duration, wait), call(startOver), bounceIn(node.getScale(), overshoot, duration)));
}

Action* AnimationController::getFadeInAndScaleUp(Node& node, float duration, float overshoot, float wait,
                                                 float startScale) {
    const float scale = node.getScale();
    node.setOpacity(0);
    node.setScale(startScale);
    return sequence(delay(wait), together(easeSineInOut(fadeIn(duration)),
                                          easeExponentialOut(scaleTo(duration, scale + overshoot))));
}

void AnimationController::animateFadeInAndScaleUpDown(Node& node, float duration, float overshoot, float wait,
                                                      float startScale, float settleDuration) {
    Action* settle = scaleTo(settleDuration, node.getScale());
    node.runAction(sequence(getFadeInAndScaleUp(node, duration, overshoot, wait, startScale), settle));
}

Action* AnimationController::getPressBounceAnimation(const Node& node, MenuItem& button, float scaleDown, float scaleUp,
                                                     float duration) {
    const float scale = node.getScale();
    const float step = duration / 3;
    button.selected();
    return sequence(scaleTo(step, scale - scaleDown), scaleTo(step, scale + scaleUp), scaleTo(step, scale),
                    call([button = AutoManagedPtr(&button)] { button->unselected(); }));
}

Action* AnimationController::getBounceAction(float outDuration, float backDuration, float endScale, float scaleX,
                                             float scaleY, float wait) {
    return sequence(wait > 0 ? delay(wait) : nullptr, scaleTo(outDuration, scaleX, scaleY),
                    scaleTo(backDuration, endScale));
}

Action* AnimationController::getScaleAndBackWithDelays(const Node& node, float before, float outDuration, float factor,
                                                       float between, float backDuration, float after) {
    const float scale = node.getScale();
    return sequence(delay(before), easeSineInOut(scaleTo(outDuration, scale * factor)), delay(between),
                    easeSineOut(scaleTo(backDuration, scale)), delay(after));
}

Action* AnimationController::getScaleXAndBackWithDelays(const Node& node, float before, float outDuration, float scaleX,
                                                        float between, float backDuration, float after) {
    return sequence(delay(before), easeSineInOut(scaleTo(outDuration, scaleX, node.getScaleY())), delay(between),
                    easeSineOut(scaleTo(backDuration, node.getScaleX(), node.getScaleY())), delay(after));
}

Action* AnimationController::getMoveAndBackWithDelays(const Node& node, float before, float moveDuration, Vec2 offset,
                                                      float between, float backDuration, float after) {
    return sequence(delay(before), easeSineInOut(moveBy(moveDuration, offset)), delay(between),
                    easeBackOut(moveTo(backDuration, node.getPosition())), delay(after));
}

Action* AnimationController::getMoveAndRotateAndBackWithFadeDelays(Node& node, float before, float fadeInDuration,
                                                                   float moveDuration, Vec2 offset,
                                                                   float rotateDuration, float angle,
                                                                   float fadeOutDelay, float fadeOutDuration,
                                                                   float between, float after) {
    Action* swipe = together(easeSineInOut(moveBy(moveDuration, offset)), rotateBy(rotateDuration, angle),
                             sequence(delay(fadeOutDelay), fadeOut(fadeOutDuration)));
    const auto putBack = [&node, position = node.getPosition(), rotation = node.getRotation()] {
        node.setPosition(position);
        node.setRotation(rotation);
    };
    return sequence(delay(before), fadeIn(fadeInDuration), swipe, delay(between), call(putBack), delay(after));
}
