#pragma once

#include <optional>

#include "Base/animation/ReattachableNode.h"
#include "settings/popups/BaseTutorialMenu.h"

class MatchTabbedMenu;

/// Introduces the trending tab when it is first tapped. It lifts the row of sub-tabs over the dimmed screen, and opens
/// the tab itself on its second page.
class TrendingProfilesTutorialMenu : public BaseTutorialMenu {
public:
    static TrendingProfilesTutorialMenu* create(MatchTabbedMenu& menu);

    TrendingProfilesTutorialMenu();
    ~TrendingProfilesTutorialMenu() override;
    bool init(MatchTabbedMenu& menu);

    MenuType getType() const override { return MenuType::TrendingProfilesTutorialMenu; }
    void onEnter() override;

protected:
    int getNumberOfSteps() const override { return 3; }
    std::string getPlistName() const override { return "TrendingProfilesTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "TrendingTab"; }
    void onNewScreenSet() override;

private:
    void borrowTabBar();
    void setFirstCardVisible(bool visible);
    void onCompleted();

    engine::AutoManagedPtr<MatchTabbedMenu> menu_;
    std::optional<ReattachableNode> tabBar_;
};
