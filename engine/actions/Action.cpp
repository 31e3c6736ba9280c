/*
 * Keeps an action's clock: starting rewinds it, and each step turns the time elapsed into a
 * progress for `update`.
 */
#include "engine/actions/Action.h"

#include <utility>

namespace engine {

void Action::startWithTarget(Node& target) {
    target_ = &target;
    elapsed_ = 0;
    ticking_ = false;
}

void Action::step(float dt) {
    if (std::exchange(ticking_, true)) elapsed_ += dt;
    // A duration of zero goes straight to 1, without a division.
    update(elapsed_ < duration_ ? elapsed_ / duration_ : 1);
}

}  // namespace engine
