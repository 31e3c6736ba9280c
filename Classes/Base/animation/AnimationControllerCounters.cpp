// Labels that count, and the switches for how bubbles type.

#include <cmath>

#include "Base/animation/AnimationController.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizedText.h"
#include "Base/util/TimeHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/actions/TweenWithFunction.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Drives labels that show changing numbers. A count or a countdown is a tween run as an action on
// the label, while the two timers poll a caller's function on a schedule and differ in how they
// format the seconds. The timers share one key per label, so starting one replaces the other. The
// bubble switches are read from a parameters section.
constexpr float kTimerInterval = 0.2f;

// Without a source of seconds this returns early and leaves a timer already running on the label
// alone.
void startTimer(Label& label, AnimationController::SecondsLeft secondsLeft, AnimationController::Callback finished,
                LocalizedText (*format)(double seconds)) {
    if (!secondsLeft) return;

    const auto tick = [&label, secondsLeft = std::move(secondsLeft), finished = std::move(finished), format] {
        const double seconds = secondsLeft();
        label.setString(format(seconds > 0 ? seconds : 0));
        if (seconds > 0) return;
        // Unscheduling comes before the callback, so a new timer that the callback starts on this
        // label is not removed.
        label.unschedule(AnimationController::kTimerKey);
        if (finished) finished();
    };
    label.unschedule(AnimationController::kTimerKey);
    label.schedule(AnimationController::kTimerKey, kTimerInterval, tick);
    // Fills the label at once instead of after the first interval. It must follow schedule(),
    // because a time that has already run out unschedules the timer here.
    tick();
}

const ValueMap& bubbleParameters() {
    return Parameters::get().getSection("newBubbleAnimation");
}

}  // namespace

void AnimationController::animateCount(Label& label, int from, int to, float duration) {
    // The cast drops the fraction, so counting from 0 to 10 shows 9 at 9.9 and 10 only when the
    // tween reaches its end.
    label.runAction(TweenWithFunction::create(duration, from, to, [&label](double value) {
        label.setString(LocalizedText::createFromInteger(static_cast<int>(value)));
    }));
}

void AnimationController::animateCountdown(float duration, ProgressTimer& bar, Label& label, std::string_view prefix,
                                           Callback finished) {
    bar.setPercentage(0);
    bar.runAction(progressTo(duration, 100));

    const auto showSeconds = [&label, prefix = std::string(prefix) + " "](double seconds) {
        // Rounding up shows 3 for 2.3 seconds left, and 0 only once no time remains.
        label.setString(LocalizedText::createFromInteger(static_cast<int>(std::ceil(seconds)), prefix));
    };
    showSeconds(duration);
    label.runAction(sequence(TweenWithFunction::create(duration, duration, 0, showSeconds), call(std::move(finished))));
}

void AnimationController::scheduleTimer(Label& label, SecondsLeft secondsLeft, Callback finished) {
    startTimer(label, std::move(secondsLeft), std::move(finished), LocalizedText::createClockStringFromTimestamp);
}

void AnimationController::scheduleLongTimer(Label& label, SecondsLeft secondsLeft, Callback finished) {
    startTimer(label, std::move(secondsLeft), std::move(finished), [](double seconds) {
        return LocalizedText::createWithoutTranslating(timeStringFromSeconds(seconds, false, true));
    });
}

ValueMap AnimationController::getBubbleAnimationParameters() {
    return bubbleParameters();
}

bool AnimationController::isNewBubbleAnimationTypeEnabled(std::string_view name) {
    // A switch missing from the section counts as off.
    return boolForKey(bubbleParameters(), name, false);
}

bool AnimationController::areNewBubbleAnimationsEnabled() {
    return isNewBubbleAnimationTypeEnabled("constantSpeedEnabled") ||
           isNewBubbleAnimationTypeEnabled("thresholdSpeedEnabled");
}
