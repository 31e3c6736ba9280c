#pragma once

#include "settings/popups/BaseTutorialMenu.h"

/// Five pages that explain the show, shown the first time the player presses play.
class DatingShowTutorialMenu : public BaseTutorialMenu {
public:
    static DatingShowTutorialMenu* create() { return engine::createObjectFunction<DatingShowTutorialMenu>(); }
    bool init() {
        if (!BaseTutorialMenu::init()) return false;
        backKeyAction = BackKeyAction::Ignore;
        return true;
    }

    MenuType getType() const override { return MenuType::DatingShowTutorialMenu; }

protected:
    int getNumberOfSteps() const override { return 5; }
    std::string getPlistName() const override { return "DatingShowTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "DatingShow"; }
};
