#pragma once

#include "matching/grid/BaseNPCCardsGridLayoutMenu.h"

/// The grid of the NPCs to whom a Frenzy discount is limited.
class FrenzyNPCsMenu : public BaseNPCCardsGridLayoutMenu {
public:
    static FrenzyNPCsMenu* create(bool animateOnEnter, MatchCardLocation location);
};
