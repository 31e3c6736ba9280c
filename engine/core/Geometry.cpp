/*
 * Works out the lengths, turns and rectangle tests that the header only declares. Both ways of
 * combining rectangles pick four edges and leave it to one helper to turn them back into an origin
 * and a size, so neither gives a negative size.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Edges that cross give a side of 0: left 5 and right 3 make a width of 0, with the origin still
// at 5.
Rect fromEdges(float left, float bottom, float right, float top) {
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

}  // namespace

float Vec2::length() const {
    return std::hypot(x, y);
}

Vec2 Vec2::normalized() const {
    const float norm = length();
    return norm > 0 ? *this / norm : *this;
}

Vec2 Vec2::rotated(float radians) const {
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    return fromEdges(std::max(minX(), other.minX()), std::max(minY(), other.minY()), std::min(maxX(), other.maxX()),
                     std::min(maxY(), other.maxY()));
}

// A rectangle of no size still counts as a point here. Mat4 relies on that to grow a box corner by
// corner.
Rect Rect::united(const Rect& other) const {
    return fromEdges(std::min(minX(), other.minX()), std::min(minY(), other.minY()), std::max(maxX(), other.maxX()),
                     std::max(maxY(), other.maxY()));
}

}  // namespace engine
