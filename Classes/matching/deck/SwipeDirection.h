#pragma once

/// Left passes and right likes. The value is the sign of the movement.
enum class SwipeDirection { Left = -1, Right = 1 };

constexpr float signOf(SwipeDirection direction) {
    return static_cast<float>(direction);
}
