#pragma once

#include "settings/popups/BaseTutorialMenu.h"

/// Six pages on how the card game is played, drawn for the full-screen height and scaled to the window.
class FanGiftsTutorialMenu : public BaseTutorialMenu {
public:
    static FanGiftsTutorialMenu* create();
    bool init();

    MenuType getType() const override { return MenuType::FanGiftsTutorialMenu; }

protected:
    int getNumberOfSteps() const override { return 6; }
    std::string getPlistName() const override { return "FanGiftsTutorial.plist"; }
    std::string getTutorialAnalyticsName() const override { return "FanGifts"; }
    engine::Size getParentSize() const override;
};
