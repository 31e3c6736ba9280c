#pragma once

#include "settings/popups/TabBarTutorialMenu.h"

class MatchTabbedMenu;

/// Introduces the trending tab when it is first tapped. It lifts the row of sub-tabs over the dimmed screen, and opens
/// the tab itself on its second page.
class TrendingProfilesTutorialMenu : public TabBarTutorialMenu {
public:
    static TrendingProfilesTutorialMenu* create(MatchTabbedMenu& menu);
    bool init(MatchTabbedMenu& menu);

    MenuType getType() const override { return MenuType::TrendingProfilesTutorialMenu; }

protected:
    int getNumberOfSteps() const override { return 3; }
    std::string getPlistName() const override { return "TrendingProfilesTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "TrendingTab"; }
    void onNewScreenSet() override;
    void onTutorialClosed() override;

private:
    MatchTabbedMenu& menu() const;
    void setFirstCardVisible(bool visible);
};
