/*
 * Builds and combines transforms through GLM, and maps rectangles by taking their four corners
 * across and growing an upright box around them. The way back from the screen does without GLM, as
 * it needs only the flat part of the matrix.
 */
#include "engine/core/Mat4.h"

#include <bit>
#include <initializer_list>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {

// GLM multiplies each new transform onto the matrix it is given, so starting from the identity
// yields that transform alone.
const glm::mat4 kIdentity(1);

glm::mat4 toGlm(const Mat4& matrix) {
    // The compiler checks only that both types have the same size and can be copied as bytes. That
    // both keep their sixteen floats column by column is a rule that `m` must go on keeping.
    return std::bit_cast<glm::mat4>(matrix);
}

Mat4 fromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Mat4>(matrix);
}

}  // namespace

Mat4 Mat4::translation(float x, float y, float z) {
    return fromGlm(glm::translate(kIdentity, {x, y, z}));
}

Mat4 Mat4::scaling(float x, float y, float z) {
    return fromGlm(glm::scale(kIdentity, {x, y, z}));
}

Mat4 Mat4::rotationY(float radians) {
    return fromGlm(glm::rotate(kIdentity, radians, {0, 1, 0}));
}

Mat4 Mat4::rotationZ(float radians) {
    return fromGlm(glm::rotate(kIdentity, radians, {0, 0, 1}));
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float near, float far) {
    return fromGlm(glm::ortho(left, right, bottom, top, near, far));
}

Mat4 Mat4::perspective(float verticalRadians, float aspect, float near, float far) {
    return fromGlm(glm::perspective(verticalRadians, aspect, near, far));
}

Mat4 Mat4::operator*(const Mat4& other) const {
    return fromGlm(toGlm(*this) * toGlm(other));
}

Mat4 Mat4::inverse() const {
    return fromGlm(glm::inverse(toGlm(*this)));
}

Rect Mat4::apply(const Rect& rect) const {
    // Starts as a box of no size at the first corner; each further corner stretches it.
    Rect box(apply(rect.origin), {});
    for (Vec2 corner : {anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
        box = box.united({apply(rect.origin + rect.size.at(corner)), {}});
    }
    return box;
}

std::optional<Rect> Mat4::unapply(const Rect& rect) const {
    // The x axis lands on (m[0], m[1]) and the y axis on (m[4], m[5]). This is the factor by which
    // areas grow, and 0 means that the plane is squashed.
    const float determinant = m[0] * m[5] - m[4] * m[1];
    if (!isFlat() || determinant == 0) return std::nullopt;
    // Undoes the shift, then the 2 x 2 part. With a scale of 2 and a shift of (10, 0), the point
    // (14, 6) has the offset (4, 6) and the determinant 4, so it comes from (8, 12) / 4 = (2, 3).
    const auto back = [&](Vec2 point) {
        const Vec2 offset = point - Vec2(m[12], m[13]);
        return Vec2(m[5] * offset.x - m[4] * offset.y, m[0] * offset.y - m[1] * offset.x) / determinant;
    };
    Rect box(back(rect.origin), {});
    for (Vec2 corner : {anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
        box = box.united({back(rect.origin + rect.size.at(corner)), {}});
    }
    return box;
}

}  // namespace engine
