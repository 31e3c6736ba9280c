#pragma once

#include "settings/profile_editor/BasePickerMenu.h"

/// Posted when the zodiac picker closes with a sign picked; it carries the sign's profile id, an int.
inline constexpr std::string_view kNotificationPickZodiacExit = "pickZodiacExit";

/// Lets the player pick a zodiac sign, in a grid of as many columns as fit.
class PickZodiacMenu : public BasePickerMenu {
public:
    static PickZodiacMenu* create();
    bool init();

    MenuType getType() const override { return MenuType::PickZodiacMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }

private:
    void setScrollableLayer();
    void zodiacTapped(const engine::MenuItem& cell);
    void postPicked() override;

    int pickedZodiacId_ = -1;
};
