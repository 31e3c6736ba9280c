/*
 * Turns a finger's drag into a swipe, a tap or a spring back to rest. A touch that begins on the
 * card moves it by the finger's steps, and tilt and stamp are worked out afresh from the card's
 * distance to its resting place. On release, the finger's own travel decides whether a swipe
 * callback runs or the card goes back. The resting place and draw order come from
 * setInitialParameters, which has to run before the first drag.
 */
#include "matching/cards/MatchBaseCard.h"

#include <algorithm>
#include <cmath>

#include "Base/hud/MainLayer.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/TouchTests.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// In card widths.
constexpr float kSwipeDistance = 0.2f;
constexpr float kFullStampDistance = 1.f / 3;
constexpr float kFullTiltDistance = 2.f / 3;

constexpr float kFullTilt = 45;
constexpr float kShadowFadeDuration = 0.1f;
constexpr float kReturnDuration = 0.2f;

/// Takes a copy, since a callback may well dress the card anew.
void run(QELLayer::Callback callback) {
    if (callback) callback();
}

}  // namespace

bool MatchBaseCard::initCard(std::string_view layoutFile, std::string_view faceName) {
    if (!init(layoutFile) || !findNode(faceName)) return false;
    setTouchEnabled(false);
    setCascadeOpacityEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    setContentSize(node(faceName).getContentSize());
    attachLayout();
    return true;
}

void MatchBaseCard::setInitialParameters() {
    initialPosition = getPosition();
    initialScale = getScale();
    initialGlobalZOrder = getGlobalZOrder();
    // A card 500 wide needs a finger travel of more than 100.
    swipeThreshold = kSwipeDistance * getContentSize().width;
}

void MatchBaseCard::placeInMiddleOf(Node& holder) {
    setAnchorPoint(anchor::kCenter);
    setPosition(holder.getContentSize().center());
    // Recorded after the move, so that the holder's middle becomes the place to spring back to.
    setInitialParameters();
    holder.addChild(this);
}

void MatchBaseCard::swipeLeftClicked() {
    run(swipeLeftCallback);
}

void MatchBaseCard::swipeRightClicked() {
    run(swipeRightCallback);
}

void MatchBaseCard::onCardSeen() {
    // Emptied before it runs, so a callback that leads back here finds nothing to call.
    run(std::exchange(cardSeenCallback, {}));
}

void MatchBaseCard::onTapWithoutSwipe() {
    run(tapCallback);
}

Node& MatchBaseCard::getOverlay(SwipeDirection direction) const {
    return node(direction == SwipeDirection::Left ? "leftOverlay" : "rightOverlay");
}

float MatchBaseCard::getDragOffset() const {
    return (getPositionX() - initialPosition.x) / getContentSize().width;
}

bool MatchBaseCard::onTouchBegan(const Touch& touch) {
    isTouchCancelled_ = false;
    isDragging = false;
    return isVisible() && isTouchWithinNode(touch, *this);
}

void MatchBaseCard::onTouchMoved(const Touch& touch) {
    if (isTouchCancelled_ || !(isDragging || calculateIfTouchMoved(touch))) return;

    // A finger that leaves the page ends the drag for good: the flag makes later moves and the
    // release do nothing until a new touch begins.
    if (!isTouchWithinNode(touch, MainLayer::get().node("popup_with_footer"))) {
        isDragging = false;
        isTouchCancelled_ = true;
        fadeShadowTo(0);
        return animateCardReturn();
    }
    if (!std::exchange(isDragging, true)) fadeShadowTo(kOpaque);
    follow(touch.getDelta());
}

void MatchBaseCard::follow(Vec2 movement) {
    setPosition(getPosition() + movement);
    setGlobalZOrderRecursive(this, kLiftedGlobalZOrder);

    const float offset = getDragOffset();
    // A third of the card's width to the right is half of kFullTiltDistance and gives 22.5
    // degrees; from two thirds on the tilt stays at 45.
    setRotation(kFullTilt * std::clamp(offset / kFullTiltDistance, -1.f, 1.f));

    const auto strength = static_cast<int>(std::min(std::abs(offset) / kFullStampDistance, 1.f) * kOpaque);
    if (swipeLeftCallback) getOverlay(SwipeDirection::Left).setOpacity(offset < 0 ? strength : 0);
    if (swipeRightCallback) getOverlay(SwipeDirection::Right).setOpacity(offset < 0 ? 0 : strength);
}

void MatchBaseCard::onTouchEnded(const Touch& touch) {
    if (isTouchCancelled_) return;
    if (!std::exchange(isDragging, false)) return onTapWithoutSwipe();

    fadeShadowTo(0);
    const float distance = touch.getLocation().x - touch.getStartLocation().x;
    const Callback& swipe = distance > 0 ? swipeRightCallback : swipeLeftCallback;
    // Measured on the finger, not on the card. A travel of zero picks the left callback but cannot
    // exceed the threshold, so the card returns.
    if (swipe && std::abs(distance) > swipeThreshold) {
        run(swipe);
    } else {
        animateCardReturn();
    }
}

void MatchBaseCard::onTouchCancelled(const Touch& /*touch*/) {
    // A drag that was called off has already started its own return. One still under way is undone
    // at once, without animation.
    if (!std::exchange(isDragging, false)) return;
    stopAllActions();
    setRotation(0);
    setPosition(initialPosition);
    getOverlay(SwipeDirection::Left).setOpacity(0);
    getOverlay(SwipeDirection::Right).setOpacity(0);
}

void MatchBaseCard::animateCardReturn() {
    setTouchEnabledOnScreen(false);
    // The card keeps its lifted draw order until it is home, and this last step is also what lets
    // touches through again.
    runAction(sequence(together(rotateTo(kReturnDuration, 0), moveTo(kReturnDuration, initialPosition)), call([this] {
                           setTouchEnabledOnScreen(true);
                           restoreGlobalZOrder();
                       })));

    const bool showsLike = getOverlay(SwipeDirection::Right).getOpacity() != 0;
    getOverlay(showsLike ? SwipeDirection::Right : SwipeDirection::Left).runAction(fadeOut(kReturnDuration));
}

void MatchBaseCard::restoreGlobalZOrder() {
    setGlobalZOrderRecursive(this, initialGlobalZOrder);
}

void MatchBaseCard::fadeShadowTo(int opacity) {
    Node& shadow = node("shadow_selected");
    shadow.stopAllActions();
    shadow.runAction(fadeTo(kShadowFadeDuration, opacity));
}
