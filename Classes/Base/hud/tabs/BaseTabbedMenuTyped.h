#pragma once

#include <memory>
#include <optional>

#include "Base/hud/tabs/BaseTabParameters.h"
#include "Base/hud/tabs/BaseTabbedMenu.h"

/// A tabbed menu whose sub-tabs are named by an enumeration. Which of them exist may change from one opening to the
/// next, so a value is not an index. A screen's `create` is `createObjectFunction<Screen>(parameters)`.
template <class Tab, class Parameters>
class BaseTabbedMenuTyped : public BaseTabbedMenu {
public:
    using TabController = BaseTabbedMenuTabControllerTyped<Tab>;

    bool init(const Parameters* parameters) {
        if (!BaseTabbedMenu::init()) return false;
        if (parameters && parameters->tab) selectedTab_ = findTab(*parameters->tab).value_or(selectedTab_);
        openInitialTab(parameters ? parameters->tabParameters.get() : nullptr);
        return true;
    }

    Tab getTabType(int index) const { return static_cast<TabController&>(getTabController(index)).getTabType(); }
    Tab getSelectedTabType() const { return getTabType(selectedTab_); }

    /// The index of that sub-tab, if the menu has it.
    std::optional<int> findTab(Tab tab) const {
        for (int index = 0; index < getTabCount(); ++index) {
            if (getTabType(index) == tab) return index;
        }
        return std::nullopt;
    }

protected:
    /// For `createTabControllers`.
    void addTab(std::unique_ptr<TabController> controller) { tabControllers_.push_back(std::move(controller)); }
};
