#pragma once

#include <functional>

#include "Base/hud/tabs/BaseTabParameters.h"

/// How to open the mini-games tab.
struct MiniGameTabParameters : BaseTabParameters {
    bool playEnterAnimation = true;
    /// Runs once the tab is on screen.
    std::function<void()> enterCallback;
};
