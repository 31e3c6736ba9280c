/*
 * Handles the last question after a fail card. The continue button only calls back and leaves the
 * popup open; the notification of a paid continue closes it. A give-up closes it without an
 * animation and then calls back. exitMenu() blocks touches on the way out, and onExit() frees them
 * again unless the player gave up.
 */
#include "minigames/fan_gifts/game/FanGiftsFailPopup.h"

#include "Base/animation/AnimationController.h"
#include "Base/nodes/LabelLayout.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"

using namespace engine;

FanGiftsFailPopup* FanGiftsFailPopup::create(int price, std::function<void()> onContinue,
                                             std::function<void()> onGiveUp) {
    return createObjectFunction<FanGiftsFailPopup>(price, std::move(onContinue), std::move(onGiveUp));
}

bool FanGiftsFailPopup::init(int price, std::function<void()> onContinue, std::function<void()> onGiveUp) {
    if (!QELLayer::init("FanGiftsFailPopup.plist", /*blackBackground=*/true)) return false;
    continueCallback = std::move(onContinue);
    giveUpCallback = std::move(onGiveUp);
    root = &rootNode();
    addChild(root);
    isPopup = true;
    adjustTextWithIconAndAmount(node<Label>("continueLabel"), node("gemsIcon"), node<Label>("gemsLabel"), price,
                                node("continueHolderNode").getContentSize().width);
    addObserver(kNotificationFanGiftsPaidToContinue, &FanGiftsFailPopup::exitMenu);
    return true;
}

Handler FanGiftsFailPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"continueBtnClicked", &FanGiftsFailPopup::continueButtonClicked}},
                  &FanGiftsFailPopup::giveUp);
}

void FanGiftsFailPopup::onEnter() {
    QELLayer::onEnter();
    AnimationController::animatePopupAppear(*root, 0.3f);
}

void FanGiftsFailPopup::onExit() {
    // After a give-up the card game stays blocked until it has closed.
    if (!gaveUp) setTouchEnabledOnScreen(true);
    QELLayer::onExit();
}

void FanGiftsFailPopup::continueButtonClicked() {
    // The callback is kept, not moved out, so the button can be used again if the payment did not
    // go through.
    if (continueCallback) continueCallback();
}

void FanGiftsFailPopup::giveUp() {
    // Emptying the member first means a second call cannot report the give-up twice.
    std::function<void()> callback = std::exchange(giveUpCallback, {});
    // Must be set before exitMenu(), since animatePopupDisappear() and onExit() read it.
    gaveUp = true;
    exitMenu();
    if (callback) callback();
}

void FanGiftsFailPopup::exitMenu() {
    setTouchEnabledOnScreen(false);
    exitMenuWithCallback({});
}

float FanGiftsFailPopup::animatePopupDisappear() {
    return gaveUp ? 0 : AnimationController::animatePopupImplode(*root);
}
