#pragma once

#include "Base/hud/tabs/BaseTabbedMenu.h"

struct StoriesTabParameters;

/// The footer's chat tab, with the chat list and the dating experiences as its sub-tabs.
class StoriesTabbedMenu : public BaseTabbedMenu {
public:
    /// `parameters` may be null.
    static StoriesTabbedMenu* create(const StoriesTabParameters* parameters);
};
