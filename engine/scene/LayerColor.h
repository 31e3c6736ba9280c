#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour, or with a gradient from its bottom to its top.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* createGradient(Color4B bottom, Color4B top);

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    // The node's colour and opacity multiply both.
    Color4B bottom_;
    Color4B top_;
};

}  // namespace engine
