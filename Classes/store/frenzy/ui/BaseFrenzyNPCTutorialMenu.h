#pragma once

#include "settings/popups/TabBarTutorialMenu.h"

class MatchTabbedMenu;

/// What the Frenzy's two tutorials share: they lie over the match screen, point at its Frenzy tab, and on their
/// second page open that tab and lift its logo, its timer and its first card above their dimmed ground.
class BaseFrenzyNPCTutorialMenu : public TabBarTutorialMenu {
public:
    MenuType getType() const override { return MenuType::BaseFrenzyNPCTutorialMenu; }

protected:
    bool init(MatchTabbedMenu& menu);
    MatchTabbedMenu& getMatchMenu() const;

    std::string getTutorialAnalyticsName() const override { return "DiscountTab"; }
    void onNewScreenSet() override;
};
