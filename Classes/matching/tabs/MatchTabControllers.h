#pragma once

#include "Base/hud/tabs/BaseTabbedMenuTabController.h"
#include "matching/tabs/MatchTabParameters.h"

/// What the sub-tabs of the match screen have in common: they are told apart by a type and a few names.
class MatchTabController : public BaseTabbedMenuTabControllerTyped<MatchTabType> {
public:
    struct Description {
        MatchTabType type;
        std::string icon;
        std::string selectedIcon;
        std::string title;
        std::string analyticsName;
        std::string analyticsButtonName;
    };

    explicit MatchTabController(Description description) : description_(std::move(description)) {}

    MatchTabType getTabType() const override { return description_.type; }
    std::string getDeselectedIconFileName() const override { return description_.icon; }
    std::string getSelectedIconFileName() const override { return description_.selectedIcon; }
    std::string getHeaderTitleImageFileName() const override { return description_.title; }
    std::string getAnalyticsTabName() const override { return description_.analyticsName; }
    std::string getAnalyticsTabButtonName() const override { return description_.analyticsButtonName; }

private:
    Description description_;
};

/// The swipe deck.
class BatchMatchTabController : public MatchTabController {
public:
    BatchMatchTabController();
    QELLayer* createTabMenu(bool animated, const BaseTabbedMenuTabParameters* parameters) const override;
    bool shouldShowNotificator() const override { return false; }
};

/// The trending NPCs. The first tap opens a tutorial instead.
class TrendingMatchTabController : public MatchTabController {
public:
    TrendingMatchTabController();
    QELLayer* createTabMenu(bool animated, const BaseTabbedMenuTabParameters* parameters) const override;
    bool shouldShowNotificator() const override;
    bool handleTabSelection(BaseTabbedMenu& menu, bool forced, int index) const override;
};

/// The NPCs to whom a Frenzy discount is limited.
class FrenzyMatchTabController : public MatchTabController {
public:
    FrenzyMatchTabController();
    QELLayer* createTabMenu(bool animated, const BaseTabbedMenuTabParameters* parameters) const override;
    bool shouldShowNotificator() const override;
    void createOnTabbedMenuEnteredTutorialIfNeeded(BaseTabbedMenu& menu) const override;
};

/// The AI characters. With nobody left to match, a tap only asks the player to stay tuned.
class AICharactersMatchTabController : public MatchTabController {
public:
    AICharactersMatchTabController();
    QELLayer* createTabMenu(bool animated, const BaseTabbedMenuTabParameters* parameters) const override;
    bool shouldShowNotificator() const override;
    engine::Node* getTabDeselectedIconNode() const override;
    bool updateDeselectedIcon(engine::Node& icon, bool due, bool animated) const override;
    bool handleTabSelection(BaseTabbedMenu& menu, bool forced, int index) const override;
    void createOnTabbedMenuEnteredTutorialIfNeeded(BaseTabbedMenu& menu) const override;

private:
    static void showStayTunedMessageOnTappedTab(BaseTabbedMenu& menu, int index);
};
