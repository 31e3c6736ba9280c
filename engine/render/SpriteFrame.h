#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture that is part of a texture.
struct SpriteFrame {
    AutoManagedPtr<Texture> texture;
    /// In pixels, from the texture's top left corner.
    Rect rect;

    static SpriteFrame covering(Texture& whole) { return {&whole, Rect{Vec2{}, whole.getContentSize()}}; }
};

}  // namespace engine
