#pragma once

#include "Base/layout/QELLayer.h"

/// Offers the player the accounts they can sign in with, so that their progress is kept with that account. It keeps
/// nothing itself: each button starts that account's sign-in and the popup stays, until the player closes it or the
/// save-restore flow takes over.
class SignInMenu : public QELLayer {
public:
    /// Null while the screen cannot be built.
    static SignInMenu* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::SignInMenu; }
    /// The header shows its exit button; the back key does nothing while this is on top.
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

    void facebookClicked();
    void googleClicked();
    void appleClicked();

private:
    void setAppearance();
    void setTitleAndDescription();
};
