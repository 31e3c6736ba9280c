/*
 * Lets a layer be dragged, coast after release and be scrolled by code, within bounds that follow
 * from its scrollable area and its scaled size. While a finger is down, the touch handlers move
 * just targetPosition_; dragUpdate() brings the layer after it and measures the speed for
 * coasting. Selectable menus get their touches through the layer until the finger has moved enough
 * to make a drag. Scrolling by code stops the drag timer before it moves the layer.
 */
#include "Base/touch/ScrollableLayer.h"

#include <algorithm>
#include <cmath>

#include "Base/events/ObserverEventHandler.h"
#include "Base/touch/TouchTests.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"

using namespace engine;

namespace {

constexpr std::string_view kDragTimer = "dragUpdate";
/// The share of the way to the finger that the content makes up in each frame.
constexpr float kFollowRate = 0.2f;
// Used as a power of the elapsed time, so the frame rate hardly matters: after half a second about
// 0.32 of the speed is left.
constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 60;
/// Coasting aims this many frames ahead, so that it slows down before a bound instead of hitting it.
constexpr float kLookAheadFrames = 8;
constexpr float kScrollEaseRate = 2;

}  // namespace

ScrollableLayer* ScrollableLayer::create(ScrollDirection direction) {
    return createObjectFunction<ScrollableLayer>(direction);
}

bool ScrollableLayer::init(ScrollDirection direction) {
    scrollDirection = direction;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void ScrollableLayer::setSelectableMenus(const std::vector<Menu*>& menus) {
    selectableMenus_.clear();
    for (Menu* menu : menus) addSelectableMenu(menu);
}

void ScrollableLayer::addSelectableMenu(Menu* menu) {
    if (!menu) return;
    // The menu now depends on the touches that this layer forwards, which lets a drag cancel a
    // press.
    disableTouchesRecursively(*menu);
    selectableMenus_.emplace_back(menu);
}

void ScrollableLayer::removeSelectableMenu(Menu* menu) {
    const auto found = std::find(selectableMenus_.begin(), selectableMenus_.end(), menu);
    if (found != selectableMenus_.end()) selectableMenus_.erase(found);
}

// Resets both bounds, so a caller that wants other values has to set them after this call.
void ScrollableLayer::setScrollableArea(Size area) {
    scrollableArea_ = area;
    leftmostPositionX = 0;
    bottomPositionY = 0;
    refreshPosition();
}

Size ScrollableLayer::getScrollableArea() const {
    return scrollableArea_ == Size() ? Director::get().getWinSize() : scrollableArea_;
}

// Negative when the layer is wider than the area: 1000 in 400 gives -600, so x may run from -600
// to leftmostPositionX.
float ScrollableLayer::getRightmostPositionX() const {
    return getScrollableArea().width - getBoundingBox().size.width;
}

float ScrollableLayer::getTopPositionY() const {
    return getScrollableArea().height - getBoundingBox().size.height;
}

float ScrollableLayer::getVerticalTravel() const {
    return scrolls(ScrollDirection::Vertical) ? std::max(0.F, bottomPositionY - getTopPositionY()) : 0;
}

// With center, position is a point in the layer's own coordinates that is to land mid-window: in a
// window 800 wide, at scale 2, x = 300 gives 400 - 600 = -200.
Vec2 ScrollableLayer::adjustPositionForLayer(Vec2 position, bool center, bool clamp) const {
    if (center) position = Director::get().getWinSize().center() - position * getScale();
    if (!clamp) return position;

    // The lower bound is applied last and wins if the two cross: with leftmostPositionX at 0, a
    // layer 300 wide in an area of 400 stays at x = 100.
    const float x = std::max(std::min(position.x, leftmostPositionX), getRightmostPositionX());
    const float y = std::max(std::min(position.y, bottomPositionY), getTopPositionY());
    return {scrolls(ScrollDirection::Horizontal) ? x : getPositionX(),
            scrolls(ScrollDirection::Vertical) ? y : getPositionY()};
}

void ScrollableLayer::scrollToPosition(float x, float y, float duration, bool center, bool clamp,
                                       Completion completion) {
    stopDragging();
    targetPosition_ = adjustPositionForLayer({x, y}, center, clamp);
    if (duration > 0) {
        runAction(sequence(easeInOut(moveTo(duration, targetPosition_), kScrollEaseRate), call(std::move(completion))));
        return;
    }
    setPosition(targetPosition_);
    if (completion) completion();
}

void ScrollableLayer::scrollToTop(float duration, Completion completion) {
    scrollToPosition(getPositionX(), getTopPositionY(), duration, false, true, std::move(completion));
}

void ScrollableLayer::scrollToBottom(float duration, Completion completion) {
    scrollToPosition(getPositionX(), bottomPositionY, duration, false, true, std::move(completion));
}

void ScrollableLayer::refreshPosition(float duration) {
    scrollToPosition(targetPosition_.x, targetPosition_.y, duration);
}

bool ScrollableLayer::onTouchBegan(const Touch& touch) {
    touching_ = true;
    tapCandidate_ = true;
    // Dropping the speed and aiming at the present position halts a coasting layer under the
    // finger.
    velocity_ = {};
    targetPosition_ = getPosition();

    // A menu that is still pressed never heard its last touch end, and would refuse every new one.
    if (const auto stale = std::exchange(touchedMenu_, nullptr)) stale->onTouchCancelled(touch);
    // The loop walks a copy, so a menu's reaction may change the list. The first menu to accept
    // the touch gets the rest of it.
    for (const auto& menu : std::vector(selectableMenus_)) {
        if (menu->isRunning() && menu->onTouchBegan(touch)) {
            touchedMenu_ = menu;
            break;
        }
    }
    // The timer outlives the touch: after release it drives the coasting until the speed has died
    // down.
    schedule(kDragTimer, 0, [this](float dt) { dragUpdate(dt); });
    return true;
}

void ScrollableLayer::onTouchMoved(const Touch& touch) {
    // Once a touch counts as a drag it stays one, even if the finger returns to where it began.
    if (tapCandidate_ && calculateIfTouchMoved(touch)) tapCandidate_ = false;
    // Clamping at each move keeps overshoot from piling up, so the layer responds as soon as the
    // finger turns back.
    targetPosition_ = adjustPositionForLayer(targetPosition_ + touch.getDelta(), false, true);

    if (!touchedMenu_) return;
    if (tapCandidate_) {
        touchedMenu_->onTouchMoved(touch);
    } else {
        std::exchange(touchedMenu_, nullptr)->onTouchCancelled(touch);
    }
}

void ScrollableLayer::onTouchEnded(const Touch& touch) {
    touching_ = false;
    if (const auto menu = std::exchange(touchedMenu_, nullptr)) menu->onTouchEnded(touch);
}

void ScrollableLayer::onTouchCancelled(const Touch& touch) {
    touching_ = false;
    if (const auto menu = std::exchange(touchedMenu_, nullptr)) menu->onTouchCancelled(touch);
}

void ScrollableLayer::visitChild(Node& child, Renderer& renderer, const Mat4& transform) {
    const float depth = child.getVertexZ();
    if (depth == 0 || getScaleX() == 0 || getScaleY() == 0) return Layer::visitChild(child, renderer, transform);

    // Shifts only the drawing, by depth times the layer's position. At scale 1 and x = -100, a
    // depth of 0.5 draws the child 50 further left, and -1 makes it stand still. Dividing by the
    // scale cancels the scaling in transform.
    const Vec2 shift = Vec2(getPositionX() / getScaleX(), getPositionY() / getScaleY()) * depth;
    Layer::visitChild(child, renderer, transform * Mat4::translation(shift.x, shift.y));
}

bool ScrollableLayer::scrolls(ScrollDirection direction) const {
    // Directions are bit flags, so a value with both bits set scrolls both ways.
    return (static_cast<int>(scrollDirection) & static_cast<int>(direction)) != 0;
}

void ScrollableLayer::dragUpdate(float dt) {
    const Vec2 position = getPosition();
    if (touching_) {
        // With 100 to go the steps are 20, then 16. A finger held still thus lets the step, and
        // the speed taken from it, fade before release.
        const Vec2 step = (targetPosition_ - position) * kFollowRate;
        setPosition(position + step);
        if (dt > 0) velocity_ = step / dt;
        return;
    }

    velocity_ *= std::pow(kSpeedLeftAfterASecond, dt);
    if (velocity_.length() <= kRestingSpeed) return stopDragging();

    // In the open, an eighth of the way is one frame's travel. At 10 a frame the aim is 80 ahead;
    // with a bound 40 away it is cut to 40, and the step to 5.
    const Vec2 far = adjustPositionForLayer(position + velocity_ * dt * kLookAheadFrames, false, true);
    targetPosition_ = adjustPositionForLayer(mix(position, far, 1 / kLookAheadFrames), false, true);
    setPosition(targetPosition_);
}

// Posts the notification even when no drag was under way, as scrollToPosition() calls this each
// time.
void ScrollableLayer::stopDragging() {
    unschedule(kDragTimer);
    postNotification(kNotificationScrollStopped);
}
