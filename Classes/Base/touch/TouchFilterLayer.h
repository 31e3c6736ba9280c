#pragma once

#include "Base/touch/TouchableLayer.h"

/// Swallows every touch that reaches it. Screens lay one on top while something runs, and find it again by its tag.
class TouchFilterLayer : public TouchableLayer {
public:
    static constexpr int kTag = 94658443;

    static TouchFilterLayer* create();
    bool init();

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
