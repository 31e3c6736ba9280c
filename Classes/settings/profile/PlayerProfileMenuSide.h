#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

/// The reworked profile: a panel that slides in from the right with the player's round avatar, name and a column of
/// buttons. A button closes the panel and opens its page once the panel has gone; a tap beside it only closes it.
/// It is built once: the controller makes a new one each time it shows it.
class PlayerProfileMenuSide : public QELLayer {
public:
    static PlayerProfileMenuSide* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::PlayerProfileMenuSide; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }

    void onEnter() override;
    float animatePopupDisappear() override;

    void updateNotificators();
    void setName();
    void updatePlayerAvatar();

private:
    void viewProfileClicked();
    void lookBookClicked();
    void achievementsClicked();
    void traitsClicked();
    void walletClicked();
    void assignmentsClicked();
    void settingsClicked();
    void exitMenuWithPreRemovalCallback(std::function<void()> openPage);

    bool leaving_ = false;
};
