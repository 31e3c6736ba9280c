#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Base/hud/tabs/BaseTabbedMenuTabController.h"
#include "Base/layout/QELLayer.h"
#include "Base/layout/WeakScreen.h"

/// A footer tab's screen that has a row of sub-tabs of its own: a title in the header's place, the row, and below it
/// the page of the selected sub-tab. Screens derive from `BaseTabbedMenuTyped`.
class BaseTabbedMenu : public QELLayer {
public:
    using TabParameters = BaseTabbedMenuTabParameters;

    bool init();
    /// Builds the row and opens the selected sub-tab, or the first one if that refuses.
    void openInitialTab(const TabParameters* parameters);

    /// Nothing changes when the sub-tab refuses.
    void selectTab(int index, bool animated, bool forced, const TabParameters* parameters = nullptr);
    /// False when the sub-tab is selected already.
    bool selectTabIfDifferent(int index, bool animated, const TabParameters* parameters, bool forced);
    /// Replaces the page by a new one.
    void openSelectedTab(bool animated, const TabParameters* parameters = nullptr);

    int getSelectedTab() const { return selectedTab_; }
    int getTabCount() const { return static_cast<int>(tabControllers_.size()); }
    BaseTabbedMenuTabController& getTabController(int index) const { return *tabControllers_.at(index); }
    /// The page of the selected sub-tab; null once that is gone.
    QELLayer* getCurrentTabMenu() const { return currentTabMenu_; }
    std::string getAnalyticsMenuOpenedCategoryName() const;
    /// For tutorials that point at a sub-tab.
    engine::Vec2 getTabIconWorldPosition(int index) const;

    // The badges of the sub-tabs that are not selected
    void updateTabNotificators(bool animated);
    void hideTabNotificators(bool animated);

    void setHeaderState() override;
    void onEnter() override;

protected:
    virtual std::string getPlistName() const = 0;
    /// Fills `tabControllers_`, from left to right.
    virtual void createTabControllers() = 0;

    int selectedTab_ = 0;
    std::vector<std::unique_ptr<BaseTabbedMenuTabController>> tabControllers_;

private:
    bool hasTabCells() const { return getTabCount() > 1; }
    engine::Node& cell(std::string_view holder, int index) const;
    void addSeasonalDecoration();
    engine::Node* addTitle(int index);
    void createTabCells();
    void tabSelected(int index);
    void switchTo(int index, bool animated, const TabParameters* parameters);
    void createSelectedTabMenu(bool animated, const TabParameters* parameters);
    void animateTabSelectionSwitch(int oldIndex, bool animated);
    void animateHeaderTitleSwitch(int index);
    void updateTabNotificatorAppearance(int index, bool due, bool animated);
    bool updateTabBarDeselectedIcon(int index, bool due, bool animated);
    void updateTabBarNotificator(int index, bool due, bool animated);

    WeakScreen currentTabMenu_;
};
