#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace engine {

/// What a timer calls: a function of the seconds since it last fired, or a function of nothing.
struct TimerCallback {
    template <std::invocable<float> F>
    TimerCallback(F callback) : function(std::move(callback)) {}

    template <std::invocable F>
    TimerCallback(F callback) : function([callback = std::move(callback)](float) mutable { callback(); }) {}

    std::function<void(float)> function;
};

}  // namespace engine
