#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

/// Hands its progress, from 0 to 1, to a function at every step.
class UpdateWithLambda : public Action {
public:
    using Function = std::function<void(float progress)>;

    /// Null for an empty function.
    static UpdateWithLambda* create(float duration, Function function);
    bool init(float duration, Function function);

    UpdateWithLambda* clone() const override;
    void update(float progress) override;

private:
    Function function_;
};

}  // namespace engine
