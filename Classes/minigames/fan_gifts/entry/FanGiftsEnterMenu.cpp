/*
 * Runs the enter screen from its entrance to its exit, in one of two modes fixed at creation. With
 * no game started, it shows the play button and waits for a click, which asks the controller to
 * start one. With a game already started, it hides the controls, bars the ways back and moves on
 * by itself after a second. Both modes end in openFanGiftsMenuAndStartExitAnimation, which opens
 * the card game and then slides this screen away and closes it.
 */
#include "minigames/fan_gifts/entry/FanGiftsEnterMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/NodeTree.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engine/actions/Actions.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/info/FanGiftsInfoMenu.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

// Seconds that each half takes to slide in or out. The waits in animateEnterance and animateExit
// are fixed numbers that rely on it, so change them together.
constexpr float kBlinds = 0.5f;

}  // namespace

FanGiftsEnterMenu* FanGiftsEnterMenu::create(std::optional<MenuOpenCause> cause, bool alreadyStarted) {
    return createObjectFunction<FanGiftsEnterMenu>(cause, alreadyStarted);
}

bool FanGiftsEnterMenu::init(std::optional<MenuOpenCause> cause, bool started) {
    if (!QELLayer::init("FanGiftsEnter.plist")) return false;
    openCause = cause;
    alreadyStarted = started;
    isPopup = true;
    shownAsPopup = true;
    shopOpensAtOnce = true;
    // The screen leaves by itself in this mode, and going back in between would skip the opening
    // of a game that has already been started.
    if (alreadyStarted) backKeyAction = BackKeyAction::Ignore;
    Node& root = rootNode();
    root.setScale(root.getScale() * QELDeviceInfo::getMultiplierForOrvaEditorFullScreenHeight());
    addChild(&root);
    return true;
}

ReturnButtonType FanGiftsEnterMenu::getReturnButtonType() const {
    return alreadyStarted ? ReturnButtonType::None : ReturnButtonType::Back;
}

void FanGiftsEnterMenu::setHeaderState() {
    setHeader(alreadyStarted ? HeaderRightState::HideResources : HeaderRightState::ShowGems);
}

// Called on each entrance, not from init. The base class's part is left out for a started game,
// since it would show the timer again and start a countdown.
void FanGiftsEnterMenu::setAppearance() {
    for (const char* name :
         {"topContent", "topBorder", "tricksterNode", "bottomBorder", "playButtonHolder", "timerNode"})
        node(name).setVisible(!alreadyStarted);
    node("topLine").setVisible(alreadyStarted);
    node("bottomLine").setVisible(alreadyStarted);
    if (!alreadyStarted) BaseFanGiftsEnter::setAppearance();
}

void FanGiftsEnterMenu::onEnter() {
    QELLayer::onEnter();
    animateEnterance();
    WwiseWrapper::get().openFanGiftsEntry();
    WwiseWrapper::get().playUISoundEffect("fansfx_blindersopen");
}

void FanGiftsEnterMenu::animateEnterance() {
    // Has to come first: it decides which nodes are visible and resets the timer's opacity to 255,
    // which the fade-in below then sets to 0.
    setAppearance();
    Node& bottom = node("bottomNode");
    Node& top = node("topNode");
    bottom.runAction(AnimationController::getAnimateAppearFrom(MoveDirection::Down, bottom, kBlinds));
    top.runAction(AnimationController::getAnimateAppearFrom(MoveDirection::Up, top, kBlinds));
    if (alreadyStarted) {
        // The halves need 0.5 seconds to meet, so they stay closed for another half second before
        // the game opens.
        runAction(sequence(delay(1), call([this] { openFanGiftsMenuAndStartExitAnimation(); })));
        return;
    }
    // The timer is visible only during the cooldown; it fades in once the halves are in place.
    if (!FanGiftsController::get().isFreePlayAvailable()) {
        Node& timer = node("timerNode");
        timer.setOpacity(0);
        timer.runAction(sequence(delay(0.5f), fadeIn(0.25f)));
    }
    AnimationController::animateAppearWithBounce(node("playButtonHolder"), 0.1f, 0.2f, 0.5f);
}

// Touches and countdown are stopped inside the callback, not before the call, so if the start does
// not go through, the screen stays usable.
void FanGiftsEnterMenu::playClicked() {
    FanGiftsController::get().startGameIfPossible(
        [this] {
            setTouchEnabledOnLayer(false);
            // Reaching zero during the exit would otherwise set off the button's transition while
            // it is fading out.
            stopCountdown();
            openFanGiftsMenuAndStartExitAnimation();
        },
        {}, openCause);
}

void FanGiftsEnterMenu::infoClicked() {
    HudLayer::get().showPopup(FanGiftsInfoMenu::create(/*openedFromBanner=*/false), Show::AtOnce, Duplicate::Allow);
}

// The game is opened first, while the halves still cover the screen. It would lie on top as the
// newer menu, so this screen is raised above it by its global order before sliding away.
void FanGiftsEnterMenu::openFanGiftsMenuAndStartExitAnimation() {
    FanGiftsController::get().openFeature();
    setGlobalZOrderRecursive(this, 1);
    WwiseWrapper::get().playUISoundEffect("fansfx_blindersclose");
    animateExit();
}

void FanGiftsEnterMenu::animateExit() {
    Node& bottom = node("bottomNode");
    Node& top = node("topNode");
    bottom.runAction(
        sequence(delay(0.1f), AnimationController::getAnimateDisappearTo(MoveDirection::Down, bottom, kBlinds)));
    top.runAction(sequence(delay(0.1f), AnimationController::getAnimateDisappearTo(MoveDirection::Up, top, kBlinds)));
    // Either node may be hidden, by a free play or a started game; only what can be seen is faded.
    if (Node& timer = node("timerNode"); timer.isVisible()) timer.runAction(fadeOut(0.25f));
    if (Node& play = node("playButtonHolder"); play.isVisible()) play.runAction(fadeOut(0.2f));
    // 0.6 seconds cover the 0.1 delay and the 0.5 slide, so the screen is not closed before its
    // halves are out of sight. The level-up menu is tried just before closing, when the animation
    // is over.
    runAction(sequence(delay(0.6f), call([this] {
                           EngagementCampaignsController::get().tryToShowLevelUpMenu({});
                           exitMenuWithCallback({});
                       })));
}
