#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The builders of actions, made to be nested:
///
///     heart.runAction(sequence(delay(0.2f), easeOut(scaleTo(0.3f, 1.f), 2.f), call([this] { showReward(); })));
///
/// Each returns a new autoreleased action. The first argument is the duration in seconds, and "to" actions start from
/// wherever the node is when their turn comes.
namespace engine {

// Instants

/// An empty function does nothing.
Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* toggleVisibility();
Action* place(Vec2 position);
/// The instants that follow it in a sequence still run.
Action* removeSelf(bool cleanup = true);

// Changes over time

Action* delay(float duration);

/// Moves that run at the same time add up.
Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float factorX, float factorY);

/// Takes the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
/// Turns about the vertical axis, in perspective.
Action* rotateYBy(float duration, float degrees);

Action* fadeTo(float duration, int opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color3B color);

/// For a `ProgressTimer`, in percent.
Action* progressTo(float duration, float percentage);
Action* progressFromTo(float duration, float from, float to);

// Groups. A null member is left out, which suits an optional step: `wait > 0 ? delay(wait) : nullptr`.

/// One after the other.
Action* sequence(const std::vector<Action*>& actions);
template <class... More>
Action* sequence(Action* first, More... more) {
    return sequence(std::vector<Action*>{first, more...});
}

/// All at once, for as long as the longest.
Action* together(const std::vector<Action*>& actions);
template <class... More>
Action* together(Action* first, More... more) {
    return together(std::vector<Action*>{first, more...});
}

Action* repeat(Action* action, int times);
/// It has no duration, so it cannot be part of a group: to start it late, use `DelayedRepeatForever`.
Action* repeatForever(Action* action);

/// Sets the tag and returns the action.
Action* tagged(int tag, Action* action);

// Easings

/// t^rate, t^(1/rate), and t^rate mirrored about the middle.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);

Action* easeQuadraticIn(Action* action);
Action* easeQuadraticOut(Action* action);
Action* easeQuadraticInOut(Action* action);

Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);

/// These overshoot.
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);

}  // namespace engine
