/*
 * Switches the play button between its free and its paid face and runs the countdown between them.
 * setAppearance asks the controller whether a free play is due and sets up either face from
 * scratch, so it can be called again at any time. In the paid case it starts a timer on the label,
 * whose end triggers the animated change to the free face.
 */
#include "minigames/fan_gifts/entry/BaseFanGiftsEnter.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "minigames/fan_gifts/FanGiftsController.h"

using namespace engine;

Handler BaseFanGiftsEnter::getHandleForSelector(std::string_view name) {
    return select(name, {{"playButtonClicked", &BaseFanGiftsEnter::playClicked},
                         {"infoClicked", &BaseFanGiftsEnter::infoClicked}});
}

void BaseFanGiftsEnter::setAppearance() {
    const FanGiftsController& controller = FanGiftsController::get();
    const bool free = controller.isFreePlayAvailable();
    node("playLabel").setVisible(free);
    node("payNode").setVisible(!free);
    Node& timer = node("timerNode");
    timer.setVisible(!free);
    // An earlier transition may still be fading the timer or have left it at opacity 0, so both
    // are reset before it is shown again.
    timer.stopAllActions();
    timer.setOpacity(255);
    // Ends any earlier countdown before the free case returns; otherwise it would go on and
    // animate a button that is already free.
    stopCountdown();
    if (free) return;
    setLabel("priceLabel", LocalizedText::createFromInteger(controller.getGameStartPrice().second));
    // The remaining time is asked from the controller through a callback, not counted down from a
    // copy taken here.
    AnimationController::scheduleTimer(
        node<Label>("timerLabel"), [] { return FanGiftsController::get().getRemainingWaitingTime(); },
        [this] { animatePlayButtonTransition(); });
}

void BaseFanGiftsEnter::stopCountdown() {
    node("timerLabel").unschedule(AnimationController::kTimerKey);
}

void BaseFanGiftsEnter::animatePlayButtonTransition() {
    Node& button = node("playButtonHolder");
    const float scale = button.getScale();
    Action* shrink = AnimationController::getAnimateDisappearWithBounce(button, 0, 0.2f);
    Action* grow = AnimationController::getAnimateAppearWithBounce(button, 0.1f, 0.2f);
    // The scale was read before the two actions were built and is set again here, so that the
    // shrinking starts from the button's normal size.
    button.setScale(scale);
    // The faces are swapped between shrinking and growing, when the change shows least.
    button.runAction(sequence(shrink, call([this] {
                                  node("playLabel").setVisible(true);
                                  node("payNode").setVisible(false);
                              }),
                              grow));
    setLabel("timerLabel", LocalizedText::createClockStringFromTimestamp(0));
    node("timerNode").runAction(fadeOut(0.25f));
}
