#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

/// Runs a number from one value to another and hands each value on the way to a function.
class TweenWithFunction : public Action {
public:
    using Function = std::function<void(double value)>;

    /// A value is handed on only when it differs from the last one by `minimumStep` or more.
    static TweenWithFunction* create(double duration, double from, double to, Function function, int minimumStep = 0);
    void initWithDuration(double duration, double from, double to, Function function, int minimumStep);

    TweenWithFunction* clone() const override;
    void update(float progress) override;

private:
    Function function_;
    double from_ = 0;
    double to_ = 0;
    double lastValue_ = 0;
    int minimumStep_ = 0;
};

}  // namespace engine
