/*
 * Draws a layer as one quad whose corner colours are multiplied by the node's displayed colour and
 * opacity.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

// The colour goes into the node itself, so a later `setColor` or `setOpacity` replaces it.
LayerColor* LayerColor::create(Color4B color) {
    auto* layer = createObjectFunction<LayerColor>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

LayerColor* LayerColor::createGradient(Color4B bottom, Color4B top) {
    auto* layer = createObjectFunction<LayerColor>();
    layer->bottom_ = bottom;
    layer->top_ = top;
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Mat4& transform) {
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    // 255 leaves a channel as it is; 200 tinted by 128 gives 25600 / 255, cut to 100.
    const auto tinted = [tint](Color4B color) {
        return Color4B(color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255, color.a * tint.a / 255);
    };
    Quad quad = makeQuad({{}, getContentSize()}, {0, 0, 1, 1}, tinted(bottom_));
    quad[2].color = quad[3].color = tinted(top_);
    renderer.drawQuad({.program = getProgramState(), .globalZOrder = getGlobalZOrder()}, quad, transform);
}

}  // namespace engine
