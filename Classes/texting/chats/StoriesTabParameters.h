#pragma once

#include "Base/hud/tabs/BaseTabParameters.h"

/// The sub-tabs of the stories screen.
enum class StoriesTabType {
    Chats = 0,
    Experiences = 1,
};

/// How to open the stories screen.
struct StoriesTabParameters : BaseTabbedMenuParameters<StoriesTabType> {
    using BaseTabbedMenuParameters::BaseTabbedMenuParameters;
};
