#pragma once

#include <string>

#include "Base/hud/MenuOpenCause.h"
#include "Base/layout/QELLayer.h"
#include "Base/layout/WeakScreen.h"

struct BaseTabParameters;

/// A bar of tabs, each of which opens a menu of its own in the bar's slot: the main footer, or an NPC's gallery.
/// The layout's tab buttons bind "tabSelected" and carry their tab's number as tag.
class BaseTabMenu : public QELLayer {
public:
    static constexpr int kNoTab = -1;

    bool init(engine::Size size);

    /// Closes what is open and shows the tab's menu, even if the tab is selected already.
    void selectTab(int tab, bool animated, bool sendAnalytics, MenuOpenCause cause,
                   const BaseTabParameters* parameters = nullptr);
    /// Moves the selection and leaves the menus alone.
    void switchSelectedTabState(int oldTab, int newTab, bool animated);
    int getSelectedTab() const { return selectedTab_; }
    /// The menu of the selected tab; null once that is gone.
    QELLayer* getCurrentTabMenu() const { return currentTabMenu_; }
    void forgetCurrentTabMenu() { currentTabMenu_ = nullptr; }

    virtual void onAppear(bool animated);
    void onDisappear(bool animated);
    float getHeight() const;

    virtual std::string menuPlist() const = 0;
    virtual std::string getMenuName() const = 0;
    virtual int getTabCount() const = 0;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::BaseTabMenu; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    virtual void tabSelected(engine::MenuItem& sender);
    /// Null for a tab that has no menu.
    virtual QELLayer* createTab(int tab, const BaseTabParameters* parameters) = 0;
    virtual void closeOpenedMenus() = 0;
    virtual void showMenu(QELLayer& menu) = 0;
    /// Draws the tab at rest, selected or not.
    virtual void setTabAppearance(int tab) = 0;
    /// Draws a tab that has just been selected or deselected.
    virtual void setTab(int tab, bool animated) = 0;
    virtual void onTabSelected() {}
    virtual void sendTabClickedAnalyticEvent(int tab, MenuOpenCause cause) = 0;

    int selectedTab_ = 0;

private:
    int tabSlot_ = 0;
    engine::Vec2 rootPosition_;
    WeakScreen currentTabMenu_;
};
