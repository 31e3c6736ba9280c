#pragma once

#include "engine/core/Mat4.h"

namespace engine {

/// Where a bone or a picture sits on the bone that carries it.
struct Placement {
    Vec2 position;
    float rotation = 0;  ///< Degrees, clockwise.
    Vec2 scale{1, 1};

    Mat4 toMatrix() const {
        return Mat4::translation(position.x, position.y) * Mat4::rotationZ(-toRadians(rotation)) *
               Mat4::scaling(scale.x, scale.y);
    }
};

}  // namespace engine
