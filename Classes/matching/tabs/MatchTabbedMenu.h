#pragma once

#include "Base/hud/tabs/BaseTabbedMenu.h"

struct MatchTabParameters;

/// The footer's match tab, with the swipe deck and the trending profiles among its sub-tabs.
class MatchTabbedMenu : public BaseTabbedMenu {
public:
    /// `parameters` may be null.
    static MatchTabbedMenu* create(const MatchTabParameters* parameters);
};
