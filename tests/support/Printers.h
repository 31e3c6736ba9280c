/*
 * Prints engine types for GoogleTest, which finds PrintTo by the namespace of its argument, so the
 * overloads must stay in `engine`.
 */
#pragma once

#include <ostream>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

// How the engine's plain types appear in a failed expectation.

namespace engine {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.describe();
}

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

// The plus turns a small channel type into an int: 65 prints as 65, not as "A".
inline void PrintTo(const Color4B& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

inline void PrintTo(const Color3B& color, std::ostream* out) {
    PrintTo(Color4B(color), out);
}

}  // namespace engine
