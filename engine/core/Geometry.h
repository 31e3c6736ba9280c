/*
 * Plain value types for layout arithmetic, most of it usable at compile time. A rectangle stores
 * an origin and a size and derives its edges from them, so moving the origin moves the whole
 * rectangle. Anchors are fractions, which a size turns into points within itself. Sizes may go
 * below zero, since subtraction does not clamp them; such a size counts as empty.
 */
#pragma once

// Points, sizes and rectangles. The origin is at the bottom left, and y grows upward.

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Scales each axis by its own factor. The sum of the products is `dot`.
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, with no tolerance, so two results that should be equal on paper may differ
    // after rounding.
    constexpr bool operator==(const Vec2&) const = default;

    // Zero for vectors at right angles, positive when they point less than 90 degrees apart,
    // negative when more.
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const;
    /// Turned about the origin, counter-clockwise.
    Vec2 rotated(float radians) const;
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

/// Anchor points, as fractions of a node's size.
namespace anchor {
// With y growing upward, a y fraction of 0 is the bottom edge and 1 the top one.
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    // One side of zero or less is enough: 10 by 0 is empty, and so is 10 by -2.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 center() const { return at(anchor::kCenter); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    // With a negative width this lies to the left of `minX`, and then no point counts as
    // contained.
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    // For a rectangle at (10, 20) of 4 by 6, the centre of the size is (2, 3), which gives (12,
    // 23).
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside.
    bool contains(Vec2 point) const;
    // Touching is enough: a rectangle that ends at x = 5 meets one that starts there, although
    // their intersection has no area.
    bool intersects(const Rect& other) const;
    /// Empty when the two do not meet.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both.
    Rect united(const Rect& other) const;
};

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// `from` at 0, `to` at 1.
template <class T>
constexpr T mix(const T& from, const T& to, float fraction) {
    // The fraction is not clamped, so values outside 0 to 1 run past the ends: from 0 to 10 at 1.5
    // gives 15. A type needs only addition, subtraction and a float factor, so points and sizes
    // work as well as numbers.
    return from + (to - from) * fraction;
}

}  // namespace engine
