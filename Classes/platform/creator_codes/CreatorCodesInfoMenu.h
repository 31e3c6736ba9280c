#pragma once

#include "settings/popups/BaseInfoMenu.h"

/// The page behind the creator-code section's info button: what a creator code is, and what it does for the player
/// and the creator.
class CreatorCodesInfoMenu : public BaseInfoMenu {
public:
    static CreatorCodesInfoMenu* create();
    bool init();

    void onEnter() override;
    void exitMenu() override;
    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::CreatorCodesInfoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
};
