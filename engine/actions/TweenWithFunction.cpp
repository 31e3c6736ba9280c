/*
 * Turns progress into a number between two bounds and calls a function with it, leaving out
 * changes that are too small. The last number handed on is remembered for that comparison and
 * begins as the starting value.
 */
#include "engine/actions/TweenWithFunction.h"

#include <cmath>
#include <utility>

namespace engine {

TweenWithFunction* TweenWithFunction::create(double duration, double from, double to, Function function,
                                             int minimumStep) {
    auto* tween = makeAutoreleased<TweenWithFunction>();
    tween->initWithDuration(duration, from, to, std::move(function), minimumStep);
    return tween;
}

void TweenWithFunction::initWithDuration(double duration, double from, double to, Function function, int minimumStep) {
    setDuration(static_cast<float>(duration));
    function_ = std::move(function);
    from_ = lastValue_ = from;
    to_ = to;
    minimumStep_ = minimumStep;
}

TweenWithFunction* TweenWithFunction::clone() const {
    return create(getDuration(), from_, to_, function_, minimumStep_);
}

void TweenWithFunction::update(float progress) {
    if (!getTarget() || !function_) return;
    const double value = from_ + progress * (to_ - from_);
    // With a minimum of 10 and 20 handed on last, 27 is skipped and 30 passes. A minimum of 0
    // skips nothing, not even an unchanged value.
    if (std::abs(lastValue_ - value) < minimumStep_) return;
    lastValue_ = value;
    function_(value);
}

}  // namespace engine
