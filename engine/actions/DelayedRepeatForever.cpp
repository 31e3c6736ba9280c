/*
 * Plays one action to its end and then an endless one on the same target, passing each frame to
 * whichever is current. The switch needs no flag, since step asks the first action whether it is
 * done.
 */
#include "engine/actions/DelayedRepeatForever.h"

#include "engine/actions/Actions.h"

namespace engine {

DelayedRepeatForever* DelayedRepeatForever::create(float delaySeconds, Action* repeated) {
    return create(delay(delaySeconds), repeated);
}

DelayedRepeatForever* DelayedRepeatForever::create(Action* first, Action* repeated) {
    return createObjectFunction<DelayedRepeatForever>(first, repeated);
}

bool DelayedRepeatForever::init(Action* first, Action* repeated) {
    if (!first || !repeated) return false;
    first_ = first;
    repeated_ = repeated;
    return true;
}

DelayedRepeatForever* DelayedRepeatForever::clone() const {
    return create(first_->clone(), repeated_->clone());
}

void DelayedRepeatForever::startWithTarget(Node& target) {
    Action::startWithTarget(target);
    first_->startWithTarget(target);
}

void DelayedRepeatForever::stop() {
    first_->stop();
    repeated_->stop();
    Action::stop();
}

void DelayedRepeatForever::step(float dt) {
    if (first_->isDone()) return repeated_->step(dt);

    first_->step(dt);
    // A callback in the last step of the first action may have stopped the whole, which leaves no
    // target to start the second on.
    if (!first_->isDone() || !getTarget()) return;
    repeated_->startWithTarget(*getTarget());
    repeated_->step(0);
}

}  // namespace engine
