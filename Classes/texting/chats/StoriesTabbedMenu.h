#pragma once

#include "Base/hud/tabs/BaseTabbedMenuTyped.h"
#include "texting/chats/StoriesTabParameters.h"

/// The footer's chat tab: the chat list and, while they run, the dating experiences as a second sub-tab.
class StoriesTabbedMenu : public BaseTabbedMenuTyped<StoriesTabType, StoriesTabParameters> {
public:
    /// `parameters` may be null.
    static StoriesTabbedMenu* create(const StoriesTabParameters* parameters);

    MenuType getType() const override { return MenuType::StoriesTabbedMenu; }
    ReturnButtonType getReturnButtonType() const override;
    void onEnter() override;

private:
    std::string getPlistName() const override { return "StoriesTabbedMenu.plist"; }
    void createTabControllers() override;
};
