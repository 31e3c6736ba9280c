#pragma once

#include "settings/popups/BaseInfoMenu.h"

/// "Possible Rewards": what the current game can give, kind by kind, with a way into the tutorial.
class FanGiftsInfoMenu : public BaseInfoMenu {
public:
    static FanGiftsInfoMenu* create(bool openedFromBanner);
    bool init(bool openedFromBanner);

    void onEnter() override;
    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FanGiftsInfoMenu; }
    ReturnButtonType getReturnButtonType() const override;

private:
    void addRows();
    void tutorialClicked();

    bool openedFromBanner = false;
};
