#pragma once

#include "matching/grid/BaseNPCCardsGridLayoutMenu.h"

/// The page of the trending tab: the NPCs whom other players like, in a grid.
class TrendingProfilesMenu : public BaseNPCCardsGridLayoutMenu {
public:
    static TrendingProfilesMenu* create(bool animateOnEnter, MatchCardLocation location);

    void onExit() override;

protected:
    std::string getPlistFileName() const override { return "TrendingProfilesMenu.plist"; }
    std::vector<const NPCProfile*> getDisplayedNPCProfiles() const override;
    void updateNPCNodes() override;
};
