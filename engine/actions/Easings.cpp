/*
 * Changes the pace of an action without touching the action itself: a wrapper of equal length
 * bends the progress it receives with a curve and passes the result on. Curves are plain functions
 * that can be built from one another, so the public functions at the end only pick a curve and
 * wrap the action in it. A null action gives null back.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/AutoManagedPtr.h"

// Each family is one curve that starts slowly; its "out" and "in and out" forms are that curve turned around.

namespace engine {

namespace {

using Curve = std::function<float(float)>;

// With this value the curve in back dips to about -0.1, near t = 0.42, before it rises to 1.
constexpr float kBackOvershoot = 1.70158f;
/// Each half of "in and out" is half as high, so it needs more to overshoot as far.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

class Eased final : public Action {
public:
    Eased(Action& inner, Curve curve) : inner_(&inner), curve_(std::move(curve)) { setDuration(inner.getDuration()); }

    Action* clone() const override { return makeAutoreleased<Eased>(*inner_->clone(), curve_); }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }

    void stop() override {
        inner_->stop();
        Action::stop();
    }

    /// The ends are exact, whatever the curve's rounding.
    void update(float progress) override { inner_->update(progress <= 0 ? 0 : progress >= 1 ? 1 : curve_(progress)); }

private:
    AutoManagedPtr<Action> inner_;
    Curve curve_;
};

Action* eased(Action* action, Curve curve) {
    return action ? makeAutoreleased<Eased>(*action, std::move(curve)) : nullptr;
}

// With power(2), t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375, so the fast part comes first.
Curve out(Curve in) {
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

// Fits the whole curve into the first half and its mirror image into the second: with power(2),
// 0.25 gives 0.125 and 0.75 gives 0.875.
Curve inOut(Curve in) {
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

// Negative while t is below overshoot / (overshoot + 1), so the inner action must bear progress
// below 0, or above 1 once the curve is mirrored.
Curve back(float overshoot) {
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

// Starts at 2^-10, about 0.001, and not at 0; Eased::update supplies the exact start.
float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

}  // namespace

// clang-format off
Action* easeIn(Action* action, float rate)    { return eased(action, power(rate)); }
// Uses the inverse curve, not the mirrored one: a rate of 2 turns 0.25 into 0.5, where
// easeQuadraticOut gives 0.4375.
Action* easeOut(Action* action, float rate)   { return eased(action, power(1 / rate)); }
Action* easeInOut(Action* action, float rate) { return eased(action, inOut(power(rate))); }

Action* easeSineIn(Action* action)            { return eased(action, sine); }
Action* easeSineOut(Action* action)           { return eased(action, out(sine)); }
Action* easeSineInOut(Action* action)         { return eased(action, inOut(sine)); }

Action* easeQuadraticIn(Action* action)       { return eased(action, power(2)); }
Action* easeQuadraticOut(Action* action)      { return eased(action, out(power(2))); }
Action* easeQuadraticInOut(Action* action)    { return eased(action, inOut(power(2))); }

Action* easeExponentialIn(Action* action)     { return eased(action, exponential); }
Action* easeExponentialOut(Action* action)    { return eased(action, out(exponential)); }
Action* easeExponentialInOut(Action* action)  { return eased(action, inOut(exponential)); }

Action* easeBackIn(Action* action)            { return eased(action, back(kBackOvershoot)); }
Action* easeBackOut(Action* action)           { return eased(action, out(back(kBackOvershoot))); }
Action* easeBackInOut(Action* action)         { return eased(action, inOut(back(kBackInOutOvershoot))); }
// clang-format on

}  // namespace engine
