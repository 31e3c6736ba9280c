#include "minigames/fan_gifts/entry/BaseFanGiftsEnter.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "engine/actions/Actions.h"
#include "minigames/fan_gifts/FanGiftsController.h"

using namespace engine;

namespace {

constexpr std::string_view kTimerKey = "fanGiftsEnterTimer";
constexpr float kTick = 0.2f;

}  // namespace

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
    timer.stopAllActions();
    timer.setOpacity(255);
    unschedule(kTimerKey);
    if (free) return;
    setLabel("priceLabel", LocalizedText::createFromInteger(controller.getGameStartPrice().second));
    schedule(kTimerKey, kTick, [this](float) { updateTimer(); });
    updateTimer();
}

void BaseFanGiftsEnter::updateTimer() {
    const double left = FanGiftsController::get().getRemainingWaitingTime();
    if (left > 0) {
        setLabel("timerLabel", LocalizedText::createClockStringFromTimestamp(left));
        return;
    }
    unschedule(kTimerKey);
    animatePlayButtonTransition();
}

void BaseFanGiftsEnter::animatePlayButtonTransition() {
    Node& button = node("playButtonHolder");
    const float scale = button.getScale();
    Action* shrink = AnimationController::getAnimateDisappearWithBounce(button, 0, 0.2f);
    Action* grow = AnimationController::getAnimateAppearWithBounce(button, 0.1f, 0.2f);
    button.setScale(scale);
    button.runAction(sequence(shrink, call([this] {
                                  node("playLabel").setVisible(true);
                                  node("payNode").setVisible(false);
                              }),
                              grow));
    setLabel("timerLabel", LocalizedText::createClockStringFromTimestamp(0));
    node("timerNode").runAction(fadeOut(0.25f));
}
