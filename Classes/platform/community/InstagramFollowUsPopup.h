#pragma once

#include <string>

#include "Base/layout/QELLayer.h"

/// Asks the player to follow the game on Instagram. Following opens the page and ends these prompts; "later" only
/// closes.
class InstagramFollowUsPopup : public QELLayer {
public:
    static InstagramFollowUsPopup* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::InstagramFollowUsPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void backButtonPressedHandler() override {}

private:
    void setAppearance();
    void followClicked();
    void laterClicked();
    void reportAnswer(std::string_view answer) const;

    /// Both lines, untranslated, as analytics names the prompt.
    std::string popupText_;
};
