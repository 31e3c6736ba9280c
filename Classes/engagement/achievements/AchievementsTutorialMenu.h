#pragma once

#include "settings/popups/BaseInfoMenu.h"

/// Explains achievements and traits, a section for each entry of the parameter "achievementTutorialText".
class AchievementsTutorialMenu : public BaseInfoMenu {
public:
    static AchievementsTutorialMenu* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AchievementsTutorialMenu; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;

private:
    void addSections();
};
