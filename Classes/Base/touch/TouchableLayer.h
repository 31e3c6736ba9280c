#pragma once

#include "engine/scene/Layer.h"

/// The base of every layer of the game that takes touches: screens, popups, cells and scrolling lists. Touch can be
/// turned on and off, and its mode changed, at any time.
class TouchableLayer : public engine::Layer {
public:
    /// Whether the touch lies in the node's bounding box. A node without a parent is touched nowhere.
    static bool isTouchWithinNode(const engine::Touch& touch, const engine::Node& node);
};
