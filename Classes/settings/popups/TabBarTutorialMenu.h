#pragma once

#include <optional>
#include <vector>

#include "Base/animation/ReattachableNode.h"
#include "engine/core/AutoManagedPtr.h"
#include "settings/popups/BaseTutorialMenu.h"

class BaseTabbedMenu;

/// The base of the tutorials that explain a screen with sub-tabs, such as the match tab, from above it.
///
/// While it shows, it lifts the screen's row of sub-tabs ("tabBarUI") onto its own "rootNode", over its dimmed ground,
/// hides the sub-tabs' badges and puts its "tapIconHighlightCenter", if the layout has one, on the icon of the sub-tab
/// that it is about. A page may lift more of the screen onto itself with `liftOntoCurrentPage`. When the tutorial
/// leaves, however it closes, every lifted node goes back where it was, the badges are worked out again, and then
/// `onTutorialClosed` runs, once.
///
/// A tutorial holds the tabbed menu for as long as it lives. The lifted row only shows: a tap on it turns the page.
class TabBarTutorialMenu : public BaseTutorialMenu {
public:
    TabBarTutorialMenu();
    ~TabBarTutorialMenu() override;

    void onEnter() override;
    void onExit() override;

protected:
    /// `highlightedTab` is the index of the sub-tab to point at; without one the highlight stays at the origin.
    bool init(BaseTabbedMenu& menu, std::optional<int> highlightedTab);

    BaseTabbedMenu& getTabbedMenu() const { return *menu_; }
    std::optional<int> getHighlightedTab() const { return highlightedTab_; }

    /// Moves a node of the screen below onto the current page, "screen_%d", keeping its place on screen.
    void liftOntoCurrentPage(engine::Node& node);
    /// Gives back what `liftOntoCurrentPage` took, the newest first. The row of sub-tabs stays.
    void putBackLiftedNodes();

    /// The screen below is whole again when this runs.
    virtual void onTutorialClosed() {}

private:
    void liftTabBar();
    void putBackEverything();

    engine::AutoManagedPtr<BaseTabbedMenu> menu_;
    std::optional<int> highlightedTab_;
    std::optional<ReattachableNode> tabBar_;
    std::vector<ReattachableNode> lifted_;
    bool closed_ = false;
};
