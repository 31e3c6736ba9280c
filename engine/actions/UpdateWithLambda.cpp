/*
 * Passes progress straight to a stored function; init reports failure for an empty one, which is
 * why update calls it without a check.
 */
#include "engine/actions/UpdateWithLambda.h"

#include <utility>

namespace engine {

UpdateWithLambda* UpdateWithLambda::create(float duration, Function function) {
    return createObjectFunction<UpdateWithLambda>(duration, std::move(function));
}

bool UpdateWithLambda::init(float duration, Function function) {
    setDuration(duration);
    function_ = std::move(function);
    return static_cast<bool>(function_);
}

UpdateWithLambda* UpdateWithLambda::clone() const {
    return create(getDuration(), function_);
}

void UpdateWithLambda::update(float progress) {
    function_(progress);
}

}  // namespace engine
