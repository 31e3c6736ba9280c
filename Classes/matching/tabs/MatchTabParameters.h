#pragma once

#include "Base/hud/tabs/BaseTabParameters.h"

/// The sub-tabs of the match screen.
enum class MatchTabType {
    Swiping = 0,
    Trending = 1,
    Frenzy = 2,
    AICharacters = 3,
};

/// How to open the match screen.
struct MatchTabParameters : BaseTabbedMenuParameters<MatchTabType> {
    using BaseTabbedMenuParameters::BaseTabbedMenuParameters;
};

/// How to open the swiping page.
struct BatchMatchTabParameters : BaseTabbedMenuTabParameters {
    explicit BatchMatchTabParameters(bool lookForCrushes) : checkPendingCrushes(lookForCrushes) {}

    bool checkPendingCrushes;
};
