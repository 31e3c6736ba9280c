#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// The icon of the AI tab, which moves to draw attention instead of wearing a badge.
class AIDeselectedTabBarIcon : public engine::Node {
public:
    static AIDeselectedTabBarIcon* create(std::string_view iconFile);

    void updateAnimation(bool due, bool animated);
};
