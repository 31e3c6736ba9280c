#pragma once

#include "matching/grid/BaseNPCCardsGridLayoutMenu.h"

/// The page of the match screen's Frenzy tab: the NPCs to whom the discount is limited, in a grid, with the time
/// left and an info button.
class FrenzyNPCsMenu : public BaseNPCCardsGridLayoutMenu {
public:
    static FrenzyNPCsMenu* create(bool animateOnEnter, MatchCardLocation location);

    Handler getHandleForSelector(std::string_view name) override;

protected:
    std::string getPlistFileName() const override { return "FrenzyNPCsMenu.plist"; }
    std::vector<const NPCProfile*> getDisplayedNPCProfiles() const override;
    void setAppearance() override;

private:
    void infoClicked();
};
