#pragma once

#include <string>

#include "engine/Forward.h"

class BaseTabbedMenu;
class QELLayer;
struct BaseTabbedMenuTabParameters;

/// One sub-tab of a `BaseTabbedMenu`: its pictures, its analytics names and the page that it opens.
class BaseTabbedMenuTabController {
public:
    virtual ~BaseTabbedMenuTabController() = default;

    virtual QELLayer* createTabMenu(bool animated, const BaseTabbedMenuTabParameters* parameters) const = 0;
    virtual std::string getDeselectedIconFileName() const = 0;
    virtual std::string getSelectedIconFileName() const = 0;
    virtual std::string getAnalyticsTabName() const = 0;
    virtual std::string getAnalyticsTabButtonName() const = 0;
    virtual std::string getHeaderTitleImageFileName() const = 0;
    virtual bool shouldShowNotificator() const = 0;

    /// By default a sprite of `getDeselectedIconFileName`.
    virtual engine::Node* getTabDeselectedIconNode() const;
    /// True when the icon shows news in a way of its own, so that it needs no badge.
    virtual bool updateDeselectedIcon(engine::Node& /*icon*/, bool /*due*/, bool /*animated*/) const { return false; }
    /// False refuses the switch, to show a tutorial or a message instead. The player's taps are not forced.
    virtual bool handleTabSelection(BaseTabbedMenu& /*menu*/, bool /*forced*/, int /*index*/) const { return true; }
    virtual void createOnTabbedMenuEnteredTutorialIfNeeded(BaseTabbedMenu& /*menu*/) const {}
};

/// A sub-tab that knows which value of its menu's enumeration it is.
template <class Tab>
class BaseTabbedMenuTabControllerTyped : public BaseTabbedMenuTabController {
public:
    virtual Tab getTabType() const = 0;
};
