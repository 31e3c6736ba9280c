#pragma once

#include <functional>

#include "Base/hud/tabs/BaseTabParameters.h"

/// How another feature opens the mini-games tab. Built on the caller's stack and passed by pointer; the tab takes the
/// callback out of it.
struct MiniGameTabParameters : BaseTabParameters {
    /// False shows the column of banners without its fade-in.
    bool playEnterAnimation = true;
    /// Runs each time the tab's screen enters the scene; may be empty.
    mutable std::function<void()> enterCallback;
};
