#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The vertex colour of a node: its colour and opacity, with what has cascaded down to it.
inline Color4B tintOf(const Node& node) {
    return {node.getDisplayedColor(), static_cast<std::uint8_t>(node.getDisplayedOpacity())};
}

/// One colour seen through another.
inline Color4B tinted(Color4F color, Color4F tint) {
    return Color4F(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a).bytes();
}

}  // namespace engine
