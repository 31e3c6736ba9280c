/*
 * Covers the screen while a date downloads, then hands over to the next step. Entering plays an
 * animation and then calls start, or calls it at once when the animation is skipped. The finished
 * download leads to callNextStepAndExitMenu, which empties onNextStep_; onExit takes a callback
 * still there as a sign that the screen was abandoned. onStart_ is kept, since a restored
 * connection calls start again.
 */
#include "story/loading/DateLoadingMenu.h"

#include <array>
#include <utility>

#include "Base/animation/AnimationController.h"
#include "Base/app/BaseApp.h"
#include "Base/nodes/NodeTree.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kFade = 1.f / 6;
constexpr float kSlide = 0.2f;
constexpr float kBounce = 0.26666668f;
// The label waits 1/6 and slides for 0.2, so it arrives at 0.3667, just as the first sprite
// starts. The others follow at steps of 0.2133, before the previous bounce of 0.2667 is over.
constexpr std::array kSpriteDelays{0.36666667f, 0.58000004f, 0.7933334f};
constexpr float kLoaderDelay = 1.1600001f;

}  // namespace

DateLoadingMenu* DateLoadingMenu::create(Callback onStart, Callback onNextStep, bool skipEnterAnimation) {
    return create({.onStart = std::move(onStart), .onNextStep = std::move(onNextStep)}, skipEnterAnimation);
}

DateLoadingMenu* DateLoadingMenu::create(Steps steps, bool skipEnterAnimation) {
    return createObjectFunction<DateLoadingMenu>(std::move(steps), skipEnterAnimation);
}

bool DateLoadingMenu::init(Steps steps, bool skipEnterAnimation) {
    if (!initScreen("DateLoadingMenu.plist")) return false;
    shownAsPopup = true;
    backKeyAction = BackKeyAction::Ignore;
    onStart_ = std::move(steps.onStart);
    onNextStep_ = std::move(steps.onNextStep);
    onAbandoned_ = std::move(steps.onAbandoned);
    skipEnterAnimation_ = skipEnterAnimation;
    // Read here because enterAnimation moves the label off the screen and needs this place to
    // bring it back.
    readyLabelRest_ = node("readyLabel").getPosition();
    // Comes after the callbacks are stored, since a notification can call start, which runs
    // onStart_.
    observeDownload();
    setGlobalZOrderRecursive(&rootNode(), getGlobalZOrder() + 1);
    return true;
}

void DateLoadingMenu::onEnter() {
    QELLayer::onEnter();
    if (!skipEnterAnimation_) return enterAnimation();
    idleAnimation();
    start();
}

// onAbandoned_ is emptied before it runs, so a second exit cannot repeat it.
void DateLoadingMenu::onExit() {
    // Going on has taken the next step already.
    if (const Callback abandoned = std::exchange(onAbandoned_, {}); abandoned && onNextStep_) abandoned();
    StoryDownloadScreen::onExit();
}

Vec2 DateLoadingMenu::getReadyLabelOffScreen() const {
    // Half the label's width past the right edge, at its resting height.
    return {rootNode().getContentSize().width + node("readyLabel").getContentSize().width / 2, readyLabelRest_.y};
}

void DateLoadingMenu::enterAnimation() {
    node("background").setOpacity(0);
    node("background").runAction(fadeIn(kFade));
    Node& label = node("readyLabel");
    label.setOpacity(0);
    label.setPosition(getReadyLabelOffScreen());
    label.runAction(sequence(delay(kFade), together(easeInOut(moveTo(kSlide, readyLabelRest_), 2), fadeIn(kSlide))));
    for (int k = 0; k < std::ssize(kSpriteDelays); ++k) {
        AnimationController::animateAppearWithBounce(node("sprite_%d", k), 0.1f, kBounce, kSpriteDelays[k]);
    }
    Node& loader = node("loadingNode");
    loader.runAction(
        sequence(AnimationController::getAnimateAppearWithBounce(loader, 0.1f, kBounce, kLoaderDelay), call([this] {
                     // Starting only now keeps a download that finishes quickly from setting off
                     // the exit animation in the middle of this one.
                     postNotification("dateTransitionEnterFinished");
                     idleAnimation();
                     start();
                 })));
}

void DateLoadingMenu::exitAnimation() {
    // The background goes last and closes the screen: it waits 0.2667 for the bounces, fades for
    // 0.1667, and exitMenu runs at about 0.4333. The label is gone after 0.2.
    node("background").runAction(sequence(delay(kBounce), fadeOut(kFade), call([this] { exitMenu(); })));
    node("readyLabel").runAction(together(easeInOut(moveTo(kSlide, getReadyLabelOffScreen()), 2), fadeOut(kSlide)));
    for (int k = 0; k < std::ssize(kSpriteDelays); ++k) {
        AnimationController::animateDisappearWithBounce(node("sprite_%d", k), 0.1f, kBounce);
    }
    AnimationController::animateDisappearWithBounce(node("loadingNode"), 0, kBounce);
    // Ends the endless spin that idleAnimation began.
    node("loaderTop").stopAllActions();
}

void DateLoadingMenu::downloadFinished() {
    // In the background the notification is passed over, and the observers stay in place.
    if (!BaseApp::get().isInBackground) callNextStepAndExitMenu();
}

void DateLoadingMenu::callNextStepAndExitMenu() {
    // The exit animation takes time, and a further notification must not reach the screen
    // meanwhile.
    removeAllObservers();
    // Emptied before the exit, so that onExit sees that the story went on even when exitMenu
    // closes the screen at once. The local copy does not depend on the screen still existing when
    // it is called.
    const Callback nextStep = std::exchange(onNextStep_, {});
    skipEnterAnimation_ ? exitMenu() : exitAnimation();
    if (nextStep) nextStep();
}
