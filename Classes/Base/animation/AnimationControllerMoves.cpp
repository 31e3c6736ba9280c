// Popups, slides, flights and alignment.

#include <cmath>
#include <limits>

#include "Base/animation/AnimationController.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Moves nodes: popups, slides from and to the window's sides, curved flights, alignment within a
// parent and changes of size. Methods that bring a node in take its present position as home,
// shift it away at once and then move it back, so the node must stand at its final place when they
// are called. Methods whose names start with get mostly return an action for the caller to run,
// and some of them shift the node even before that action runs. Others run the action and may
// return its duration.
constexpr Vec2 kPopupOvershoot{0, 50};
constexpr float kOffScreenMargin = 10;
// Marks the vertical alignment move, so that a newer one can stop it without touching other
// actions.
constexpr int kVerticalAlignmentTag = 62125;

Vec2 unitVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
    }
    return {};
}

Vec2 oneScreenBelow(const Node& node) {
    return node.getPosition() - Vec2(0, Director::get().getWinSize().height);
}

// Relies on the enumerators' numbers: 0, 1 and 2 become the anchors 0, 0.5 and 1.
template <class Alignment>
float anchorFor(Alignment alignment) {
    return static_cast<float>(alignment) * 0.5f;
}

// Sets the position directly when the duration is 0 or the node is already at the target, so no
// action runs for nothing.
void moveOrPlace(Node& node, Vec2 target, float duration, int tag = Action::kNoTag) {
    if (duration != 0 && node.getPosition().distance(target) > std::numeric_limits<float>::epsilon()) {
        node.runAction(moveTo(duration, target), tag);
    } else {
        node.setPosition(target);
    }
}

}  // namespace

float AnimationController::animatePopupAppear(Node& node, float duration) {
    node.runAction(getAnimatePopupAppear(node, duration));
    return duration;
}

Action* AnimationController::getAnimatePopupAppear(Node& node, float duration) {
    const Vec2 home = node.getPosition();
    node.setPositionY(-(node.getContentSize().width / 2 + kOffScreenMargin));
    // The popup rises 50 above home and then settles, and the two shares of 0.55 and 0.45 add up
    // to the given duration.
    return sequence(easeSineOut(moveTo(0.55f * duration, home + kPopupOvershoot)),
                    easeSineOut(moveTo(0.45f * duration, home)));
}

float AnimationController::animatePopupDisappear(Node& node, float duration) {
    const Vec2 home = node.getPosition();
    // A node 200 high goes to y -110. With a centered anchor and unscaled, its top edge then lies
    // 10 below the parent's origin.
    const Vec2 below{home.x, -(node.getContentSize().height / 2 + kOffScreenMargin)};
    return node
        .runAction(sequence(easeSineInOut(moveTo(0.3f * duration, home + kPopupOvershoot)),
                            easeSineInOut(moveTo(0.7f * duration, below))))
        ->getDuration();
}

float AnimationController::animatePopupImplode(Node& node) {
    return node.runAction(getPopupImplodeAnimation(node))->getDuration();
}

Action* AnimationController::getPopupImplodeAnimation(Node&) {
    // The two branches start together after the delay. The longer one, 0.066 plus 0.165 seconds of
    // scaling, sets the total of 0.331 seconds.
    return sequence(delay(0.1f), together(fadeOut(0.17f), sequence(scaleTo(0.066f, 1.05f), scaleTo(0.165f, 0))));
}

// Finds the position at which the node, at its unscaled size, just touches the window from
// outside. The node must already have a parent, because the result is in the parent's coordinates.
Vec2 AnimationController::getOffsetPositionFromWindowSide(MoveDirection side, const Node& node) {
    const Node& parent = *node.getParent();
    const Size size = node.getContentSize();
    const Vec2 anchorPoint = node.getAnchorPoint();
    // Adding the part of the node left of and below its anchor puts its near edge on the window's
    // edge. In an 800 wide window whose coordinates match the parent's, a node 100 wide with a
    // centered anchor gets x 850 on the right and -50 on the left.
    const Vec2 beyondTopRight =
        parent.convertToNodeSpace(Director::get().getWinSize().at(anchor::kTopRight)) + size.at(anchorPoint);
    const Vec2 beyondBottomLeft = parent.convertToNodeSpace({}) + size.at(anchorPoint - anchor::kTopRight);

    switch (side) {
        case MoveDirection::Up: return {node.getPositionX(), beyondTopRight.y};
        case MoveDirection::Down: return {node.getPositionX(), beyondBottomLeft.y};
        case MoveDirection::Left: return {beyondBottomLeft.x, node.getPositionY()};
        case MoveDirection::Right: return {beyondTopRight.x, node.getPositionY()};
    }
    return {};
}

Action* AnimationController::getAnimateAppearFrom(MoveDirection side, Node& node, float duration) {
    // Home must be read before the node is put outside, or the move would end where it starts.
    const Vec2 home = node.getPosition();
    node.setPosition(getOffsetPositionFromWindowSide(side, node));
    return easeSineInOut(moveTo(duration, home));
}

Action* AnimationController::getAnimateAppearWithBounceFrom(MoveDirection side, Node& node, float duration,
                                                            float overshoot) {
    const Vec2 home = node.getPosition();
    const Vec2 outside = getOffsetPositionFromWindowSide(side, node);
    node.setPosition(outside);
    // Overshoot is a share of the way travelled. From x -50 to a home of 400 with 0.1, the node
    // goes on to 445 in the first 80 percent of the time, then returns to 400.
    return easeSineInOut(
        sequence(moveTo(0.8f * duration, home + (home - outside) * overshoot), moveTo(0.2f * duration, home)));
}

Action* AnimationController::getAnimateDisappearTo(MoveDirection side, const Node& node, float duration) {
    // The target keeps the node's other coordinate as it is when the action is built, not when it
    // runs.
    return easeSineInOut(moveTo(duration, getOffsetPositionFromWindowSide(side, node)));
}

float AnimationController::animateMoveFromBelowScreen(Node& node, float duration) {
    const Vec2 home = node.getPosition();
    node.setPosition(oneScreenBelow(node));
    node.runAction(easeSineOut(moveTo(duration, home)));
    return duration;
}

float AnimationController::animateMoveToBelowScreen(Node& node, float duration) {
    node.runAction(easeSineOut(moveTo(duration, oneScreenBelow(node))));
    return duration;
}

Vec2 AnimationController::calculateMoveNodeOffset(Vec2 position, MoveDirection direction, float distance,
                                                  bool appearing) {
    // The direction is that of travel in both cases. For Up, a distance of 30 and a y of 100, an
    // appearing node starts at 70 and a disappearing one ends at 130.
    return position + unitVector(direction) * (appearing ? -distance : distance);
}

Action* AnimationController::getMoveNode(Vec2 target, float duration, float wait, Callback callback, int tag) {
    // The tag covers the whole sequence, so stopping it cancels the wait, the move and the
    // callback together.
    return tagged(tag, sequence(delay(wait), easeInOut(moveTo(duration, target), 1.5f), call(std::move(callback))));
}

void AnimationController::showNodeWithMove(Node& node, Vec2 position, float duration, MoveDirection direction,
                                           float distance, float wait, Callback callback, int tag) {
    node.setPosition(calculateMoveNodeOffset(position, direction, distance, true));
    node.runAction(getMoveNode(position, duration, wait, std::move(callback), tag));
}

void AnimationController::hideNodeWithMove(Node& node, Vec2 position, float duration, MoveDirection direction,
                                           float distance, float wait, Callback callback, int tag) {
    // The node returns to its place after the move, ready to be shown again. The callback runs
    // right after that in the same call, so it can hide the node before it is drawn there. Nothing
    // here changes visibility.
    const auto putBack = [&node, position, callback = std::move(callback)] {
        node.setPosition(position);
        if (callback) callback();
    };
    node.runAction(
        getMoveNode(calculateMoveNodeOffset(position, direction, distance, false), duration, wait, putBack, tag));
}

Action* AnimationController::getMoveWithFade(MoveDirection direction, float distance, int opacity, float duration,
                                             float wait) {
    // The move is relative to where the node is when it begins, and slows toward its end, while
    // the fade is even.
    return sequence(delay(wait), together(easeOut(moveBy(duration, unitVector(direction) * distance), 2),
                                          fadeTo(duration, opacity)));
}

void AnimationController::moveWithFade(Node& node, MoveDirection direction, float distance, int opacity, float duration,
                                       float wait) {
    node.runAction(getMoveWithFade(direction, distance, opacity, duration, wait));
}

void AnimationController::animateAppearWithMoveY(Node& node, float offsetY, float duration, float wait) {
    const Vec2 home = node.getPosition();
    node.setOpacity(0);
    // A positive offset starts the node above home and lets it sink; a negative one makes it rise.
    node.setPositionY(home.y + offsetY);
    node.runAction(sequence(delay(wait), together(fadeIn(duration), easeOut(moveTo(duration, home), 2.5f))));
}

void AnimationController::animateMove(Node& node, float offsetX, float offsetY, float duration, float wait,
                                      float easeRate) {
    const Vec2 home = node.getPosition();
    // The offset is subtracted, so it describes the travel itself: an offsetX of 30 starts the
    // node 30 to the left and moves it right.
    node.setPosition(home - Vec2(offsetX, offsetY));
    node.runAction(sequence(delay(wait), easeOut(moveTo(duration, home), easeRate)));
}

void AnimationController::animateMoveWithScaleUpAndDown(Node& node, Vec2 target, float scaleFactor, float duration) {
    const float scale = node.getScale();
    node.stopAllActions();
    // The scale peaks halfway: at scale 0.5 with a factor of 1.2 it grows to 0.6 and is back at
    // 0.5 on arrival.
    node.runAction(together(easeInOut(moveTo(duration, target), 2),
                            sequence(scaleTo(duration / 2, scale * scaleFactor), scaleTo(duration / 2, scale))));
}

void AnimationController::animateBounceUpDownForever(Node& node, float amplitude, float halfPeriod) {
    const Vec2 home = node.getPosition();
    const Vec2 swing{0, amplitude};
    // The targets are absolute, so the swing doesn't drift over time. The first move covers one
    // amplitude, the later ones two in the same time.
    node.runAction(repeatForever(sequence(moveTo(halfPeriod, home - swing), moveTo(halfPeriod, home + swing))));
}

Action* AnimationController::getMoveBezier(float duration, Vec2 from, Vec2 to) {
    const Vec2 middle = mix(from, to, 0.5f);
    // From (0, 0) to (200, 100) the control points are (100, 50) and (100, 80). The start only
    // shapes the curve, so it should be where the node stands.
    return easeSineOut(bezierTo(duration, {from.x + 100, middle.y}, {middle.x, mix(from.y, to.y, 0.8f)}, to));
}

Action* AnimationController::getMoveBezierAndScale(float duration, float scale, Vec2 from, Vec2 to) {
    return together(easeSineInOut(scaleTo(duration, scale)), getMoveBezier(duration, from, to));
}

Action* AnimationController::getMoveBezierUpAndScale(float duration, float scale, Vec2 from, Vec2 to) {
    // The node first swings away from the target: right when the target lies to the left,
    // otherwise left, also when both have the same x.
    const float swerve = from.x > to.x ? 100 : -300;
    // From (500, 100) to (200, 400) the control points are (600, 400) and (300, 700). A target no
    // higher than the start puts the first one 100 above the start.
    const Vec2 takeOff{from.x + swerve, to.y > from.y ? to.y : from.y + 100};
    return together(easeSineInOut(scaleTo(duration, scale)),
                    easeSineOut(bezierTo(duration, takeOff, to + Vec2(swerve, 300), to)));
}

void AnimationController::alignNode(Node& node, HorizontalAlignment horizontal, VerticalAlignment vertical,
                                    float duration) {
    const Vec2 anchorPoint{anchorFor(horizontal), anchorFor(vertical)};
    changeAnchorPoint(node, anchorPoint);
    // The same share is used for anchor and parent, so aligning right and top puts the node's top
    // right corner on the parent's. The node must have a parent.
    moveOrPlace(node, node.getParent()->getContentSize().at(anchorPoint), duration);
}

void AnimationController::alignNodeHorizontally(Node& node, HorizontalAlignment alignment, float duration) {
    const float anchorX = anchorFor(alignment);
    changeAnchorPoint(node, {anchorX, node.getAnchorPoint().y});
    // The y is read after the anchor has changed, as changing the anchor may involve the position.
    moveOrPlace(node, {node.getParent()->getContentSize().width * anchorX, node.getPositionY()}, duration);
}

void AnimationController::alignNodeVertically(Node& node, VerticalAlignment alignment, float duration) {
    const float anchorY = anchorFor(alignment);
    changeAnchorPoint(node, {node.getAnchorPoint().x, anchorY});
    // An earlier vertical move still running would otherwise pull the node toward its old target,
    // even after a direct placement.
    node.stopActionByTag(kVerticalAlignmentTag);
    moveOrPlace(node, {node.getPositionX(), node.getParent()->getContentSize().height * anchorY}, duration,
                kVerticalAlignmentTag);
}

void AnimationController::animateNodeSizeChange(Node& node, Size size, float duration, float easeRate) {
    node.runAction(getAnimateNodeSizeChange(node, size, duration, easeRate));
}

Action* AnimationController::getAnimateNodeSizeChange(Node& node, Size size, float duration, float easeRate) {
    // The starting size is taken when the action is built, so a size set before it runs is
    // overwritten. From width 100 to 200, a t of 0.25 gives 125.
    const auto resize = [&node, start = node.getContentSize(), size](double t) {
        const auto between = [t](double from, double to) { return static_cast<float>(std::lerp(from, to, t)); };
        node.setContentSize({between(start.width, size.width), between(start.height, size.height)});
    };
    return easeInOut(TweenWithFunction::create(duration, 0, 1, resize), easeRate);
}
