#pragma once

#include "story/dating_common/ScrollingInfoMenu.h"

/// Explains the custom-date event: how love points open it, how the dates work, and the challenges.
class CustomDateInfoMenu : public ScrollingInfoMenu {
public:
    static CustomDateInfoMenu* create();
    bool init();

    MenuType getType() const override { return MenuType::CustomDateInfoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    Handler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
};
