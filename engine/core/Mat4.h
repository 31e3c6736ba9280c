#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// A 4 x 4 transform, column by column as GL takes it. `a * b` applies b first. A new one is the identity.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 translation(float x, float y, float z = 0);
    static Mat4 scaling(float x, float y, float z = 1);
    /// Counter-clockwise, seen from the axis's positive end.
    static Mat4 rotationY(float radians);
    static Mat4 rotationZ(float radians);
    static Mat4 orthographic(float left, float right, float bottom, float top, float near, float far);
    static Mat4 perspective(float verticalRadians, float aspect, float near, float far);

    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4&) const = default;
    Mat4 inverse() const;

    /// Where a point of the plane z = 0 goes, depth dropped.
    Vec2 apply(Vec2 point) const {
        return {m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13]};
    }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The upright box around what the transform takes into `rect`: a rectangle of the screen seen from the space that
    /// the transform leads from. Nothing where the plane is tilted out of the screen's, or squashed to a line.
    std::optional<Rect> unapply(const Rect& rect) const;

    /// Whether the plane z = 0 stays in the screen's plane, so that no perspective moves its points.
    bool isFlat() const { return m[2] == 0 && m[6] == 0 && m[14] == 0; }
};

}  // namespace engine
