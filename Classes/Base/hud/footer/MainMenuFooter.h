#pragma once

#include "Base/hud/footer/MainFooterTab.h"
#include "Base/hud/tabs/BaseTabMenu.h"

/// The bar of tabs below the main menus: the gem shop, matching, stories and, while an event runs, the mini-games.
/// A tab with news wears a badge, which is remembered across launches. A seasonal offer adds a sale button.
class MainMenuFooter : public BaseTabMenu {
public:
    static MainMenuFooter& get();
    static MainMenuFooter* create();
    bool init(engine::Size size);

    /// Opens a tab from anywhere in the game, leaving a running story first. Without an event, the mini-games tab
    /// gives way to matching.
    void openTab(MainFooterTab tab, bool sendAnalytics, MenuOpenCause cause, bool animated,
                 const BaseTabParameters* parameters = nullptr);
    MainFooterTab getCurrentTab() const { return static_cast<MainFooterTab>(selectedTab_); }
    /// Leaves no tab selected until the profile closes.
    void playerProfileMenuOpened();
    /// True when the number has changed. It does not move the tabs.
    bool updateNumberOfActiveTabs();
    void disableTab(MainFooterTab tab);
    engine::Size getFooterSize() const;

    /// The selected tab gets a badge only by force.
    void addNotificator(MainFooterTab tab, bool force);
    void refreshMiniGameNotificator();
    void shopShown();
    /// The seconds for which a badge stays on a tab that has been selected.
    static float getNotificatorDelay(MainFooterTab tab);

    void onAppear(bool animated) override;
    std::string menuPlist() const override { return "MainMenuFooter.plist"; }
    std::string getMenuName() const override { return "MainMenuFooter"; }
    int getTabCount() const override { return tabCount_; }
    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::MainMenuFooter; }
    void onEnter() override;

private:
    /// The node that the layout has for each tab, such as "back_%d".
    engine::Node& part(std::string_view format, MainFooterTab tab) const { return node(format, static_cast<int>(tab)); }

    // MainMenuFooter.cpp
    void switchTo(MainFooterTab tab, bool animated, bool sendAnalytics);
    void tabSelected(engine::MenuItem& sender) override;
    QELLayer* createTab(int tab, const BaseTabParameters* parameters) override;
    void closeOpenedMenus() override;
    void showMenu(QELLayer& menu) override;
    void sendTabClickedAnalyticEvent(int tab, MenuOpenCause cause) override;
    void playerProfileMenuFullScreenClosed();
    void updateMinigameTab(bool keepEnabled);
    void checkMiniGameTab();

    // MainMenuFooterTabs.cpp
    void setTab(int index, bool animated) override;
    void setTabAppearance(int index) override;
    void setTabPositionsAndVisibility();
    void animateTabSelect(MainFooterTab tab);
    void animateTabDeselect(MainFooterTab tab);
    void enableTab(MainFooterTab tab);

    // MainMenuFooterBadges.cpp
    void onTabSelected() override;
    void showNotificator(MainFooterTab tab);
    void restoreNotificator(MainFooterTab tab);
    void keepNotificator(MainFooterTab tab);
    void addStoriesTabNotificator(bool force);
    void updateShopNotificator();
    void removeFrenzyNotificator();
    void animateNotificatorDeselect(MainFooterTab tab, bool immediate);

    // MainMenuFooterSaleButton.cpp
    void observeSeasonalOffer();
    void setSaleButtonVisibility();
    void animateSaleButton(bool on);
    void animateSaleButtonSpark(int index, bool on);
    void saleButtonClicked();

    float unselectedIconRestY_ = 0;
    MainFooterTab pendingTab_ = MainFooterTab::None;  ///< The tab whose tap is being handled.
    int tabCount_ = 3;
};
