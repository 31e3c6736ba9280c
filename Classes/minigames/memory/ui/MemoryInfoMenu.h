#pragma once

#include "settings/popups/BaseInfoMenu.h"

/// The memory game's rules, with a way into its tutorial.
class MemoryInfoMenu : public BaseInfoMenu {
public:
    static MemoryInfoMenu* create();
    bool init();

    void onEnter() override;
    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::MemoryInfoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }

private:
    void tutorialClicked();
};
