#pragma once

#include "Base/layout/QELLayer.h"

/// Invites the player to the game's Discord server. It is offered once: it counts as shown when it comes on screen.
class DiscordJoinPopup : public QELLayer {
public:
    static DiscordJoinPopup* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::DiscordJoinPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void backButtonPressedHandler() override {}
    void onEnter() override;

private:
    void setAppearance();
    void joinClicked();
};
