// A screen on stage: entering, dimming what is behind it, taking touches, and leaving.

#include "Base/animation/AnimationController.h"
#include "Base/hud/ExecutionController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/header/HudHeaderStateController.h"
#include "Base/layout/QELLayer.h"
#include "Base/touch/TouchFilterLayer.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr int kTouchFilterZOrder = 30;
constexpr float kBackdropFadeDuration = 0.25f;

void dim(QELLayer& screen, AutoManagedPtr<Sprite>& sheet, int fromOpacity, int toOpacity, int zOrder, float duration) {
    // The sheet is handed over as a raw pointer, and whatever pointer stands there afterwards is
    // stored back, so that the member manages the sheet that is in use.
    Sprite* existingOrNew = sheet;
    AnimationController::createAndFadeBlackOverlay(screen, existingOrNew, fromOpacity, toOpacity, zOrder, duration);
    sheet = existingOrNew;
}

}  // namespace

// The dims come first, then the header is told, then the notification goes out, and the entrance
// animation starts last. This runs on each entry, not only the first, so the fade and the entrance
// are started again when a screen comes back on stage.
void QELLayer::onEnter() {
    TouchableLayer::onEnter();
    if (blackBackgroundFlag_) addBackground(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    if (transparentBackground_) {
        AnimationController::animateFadeTo(*transparentBackground_, transparentBackgroundDuration_, kDimStartOpacity,
                                           kDimOpacity);
    }
    if (HudLayer::exists()) HudHeaderStateController::get().onMenuOpen(*this);
    postNotification(kNotificationQELLayerOnEnter, this);
    playEntrance();
}

void QELLayer::playEntrance() {
    // Screens that did not go through initPopup keep the default style, for which both tests fail.
    // Their layout therefore needs no "rootNode" here, whose absence would be fatal.
    if (popupStyle_.backdrop == Backdrop::FadesIn) addOverlayWithDuration(kBackdropFadeDuration);
    if (popupStyle_.entrance == Entrance::Rises) AnimationController::animatePopupAppear(rootNode());
}

void QELLayer::onExit() {
    // Observers go first, so the screen does not hear the notifications that it posts below about
    // its own exit.
    stopListening();
    if (HudLayer::exists()) {
        // Ends a block that this screen set with setTouchEnabledOnScreen(false), even when it
        // leaves before its exit animation could lift it.
        MainLayer::get().releaseBlockOf(*this);
        if (isPopup) HudLayer::get().checkPopupSlot();
    }
    TouchableLayer::onExit();
    if (HudLayer::exists()) {
        ExecutionController::get().onMenuExit(*this);
        HudHeaderStateController::get().onMenuClose(*this);
    }
    postNotification(kNotificationQELLayerOnExit, this);
    // The queue hears of the exit above but selects only now, so observers of "qelLayerOnExit" run
    // before the next menu is chosen.
    if (HudLayer::exists()) ExecutionController::get().select();
    postNotification(kNotificationExecutionControllerRefreshed, this);
}

void QELLayer::stopListening() {
    removeAllObservers();
    unscheduleAllCallbacks();
}

void QELLayer::exitMenu() {
    exitMenuWithCallback({});
}

void QELLayer::exitMenuWithCallback(Callback callback) {
    // Done before the animation starts, so that no observer or timer acts on a screen that is
    // already closing.
    stopListening();
    const float duration = animatePopupDisappear();
    // Without an animation the screen goes at once, and touches are not blocked at all.
    if (duration <= 0) return removeFromParentWithCallback(callback);

    setTouchEnabledOnScreen(false);
    // The sequence runs on this screen and owns the callback until then. The block is lifted
    // before the removal, so the callback finds it gone and may open another screen.
    runAction(sequence(delay(duration), call([this, callback = std::move(callback)] {
                           setTouchEnabledOnScreen(true);
                           removeFromParentWithCallback(callback);
                       })));
}

// The duration returned here decides how long exitMenuWithCallback waits, so an override must
// return the length of what it starts. Both animated exits need a "rootNode" in the layout.
float QELLayer::animatePopupDisappear() {
    switch (popupStyle_.exit) {
        case Exit::Implodes: return AnimationController::animatePopupImplode(rootNode());
        case Exit::Sinks:
            return AnimationController::animatePopupDisappear(rootNode(), AnimationController::kPopupDuration);
        case Exit::AtOnce: break;
    }
    return 0;
}

void QELLayer::removeFromParentWithCallback(const Callback& callback) {
    // A screen that is shown and closed before its scene comes on stage gets no `onExit` to free its slot.
    const bool neverEntered = getParent() && !isRunning();
    // The test above has to come before this line, since a removed screen has no parent and is not
    // running.
    removeFromParent();
    // Does what onExit does for the queue on a screen that had entered, so the two paths do not
    // both report the same exit.
    if (neverEntered && HudLayer::exists()) {
        ExecutionController::get().onMenuExit(*this);
        ExecutionController::get().select();
    }
    if (callback) callback();
}

void QELLayer::setHeader(HeaderMenuState centre, HeaderRightState right) {
    setHeader(centre);
    setHeader(right);
}

void QELLayer::setHeader(HeaderMenuState centre) {
    if (HudLayer::exists()) HudHeaderStateController::get().setMenuState(centre);
}

void QELLayer::setHeader(HeaderRightState right) {
    if (HudLayer::exists()) HudHeaderStateController::get().setRightState(right);
}

void QELLayer::addOverlayWithDuration(float duration) {
    addOverlay(kDimStartOpacity, kDimOpacity, kDimZOrder, duration);
}

void QELLayer::addOverlay(int fromOpacity, int toOpacity, int zOrder, float duration) {
    // The overlay and the black background are separate sheets, so a screen can hold both, and
    // hideBlackOverlay affects only this one.
    dim(*this, overlay_, fromOpacity, toOpacity, zOrder, duration);
}

void QELLayer::addBackground(int fromOpacity, int toOpacity, int zOrder, float duration) {
    dim(*this, blackBackground_, fromOpacity, toOpacity, zOrder, duration);
}

Node* QELLayer::addTransparentBackground(float duration, std::string_view name) {
    // A node of that name that is not a sprite counts as absent. Nothing fades yet: onEnter starts
    // the fade, so a call after entering shows it only on the next entry.
    Sprite* drawn = findNode<Sprite>(name);
    transparentBackground_ = drawn ? drawn : AnimationController::createBlackOverlay(*this, kDimZOrder);
    transparentBackgroundDuration_ = duration;
    return transparentBackground_;
}

void QELLayer::hideBlackOverlay() {
    // The sheet is hidden but kept, so dimsWhatIsBehind still answers true.
    if (overlay_) overlay_->setVisible(false);
}

void QELLayer::removeBlackOverlay(Sprite* sprite) {
    // Hides whatever sprite it is given and leaves it in its parent; overlay_ is not touched.
    if (sprite) sprite->setVisible(false);
}

void QELLayer::setTouchEnabledOnLayer(bool enabled) {
    const bool isFiltered = getChildByTag(TouchFilterLayer::kTag) != nullptr;
    // The filter's presence means that touches are off. Passing false twice gives false against
    // true and returns, so a second filter is not added; passing true without a filter returns
    // too.
    if (enabled != isFiltered) return;
    setTouchEnabled(enabled);
    if (enabled) {
        removeChildByTag(TouchFilterLayer::kTag);
    } else {
        addChild(TouchFilterLayer::create(), kTouchFilterZOrder);
    }
}

void QELLayer::setTouchEnabledOnScreen(bool enabled) {
    if (!HudLayer::exists()) return;
    if (enabled) {
        MainLayer::get().unblockScreen();
    } else {
        MainLayer::get().blockScreen(*this);
    }
}

bool QELLayer::getTouchEnabledOnScreen() {
    // Without a HUD nothing can be blocked, which matches setTouchEnabledOnScreen doing nothing
    // then.
    return !HudLayer::exists() || !MainLayer::get().isScreenBlocked();
}

bool QELLayer::onTouchBegan(const Touch& touch) {
    // A hidden or detached screen claims no touch, so the touch can go on to what lies below.
    return acceptTouches && isVisible() && getParent() && isTouchWithinNode(touch, *this);
}

void QELLayer::onTouchEnded(const Touch& touch) {
    const Node* touchArea = findNode("touchAreaNode");
    // Only a touch that onTouchBegan claimed ends here, so a tap must begin within the screen's
    // bounds to close it.
    if (touchArea && !touchArea->isBeingTouched(touch)) exitMenu();
}
