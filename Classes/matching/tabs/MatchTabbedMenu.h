#pragma once

#include "Base/hud/tabs/BaseTabbedMenuTyped.h"
#include "matching/tabs/MatchTabParameters.h"

/// The footer's match tab, with the swipe deck and the trending profiles among its sub-tabs. Which sub-tabs there are
/// is settled when it is built.
class MatchTabbedMenu : public BaseTabbedMenuTyped<MatchTabType, MatchTabParameters> {
public:
    /// `parameters` may be null.
    static MatchTabbedMenu* create(const MatchTabParameters* parameters);

    MenuType getType() const override { return MenuType::MatchTabbedMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::PlayerProfile; }
    void setHeaderState() override;
    void onEnter() override;

protected:
    std::string getPlistName() const override { return "MatchTabbedMenu.plist"; }
    void createTabControllers() override;

private:
    void animateLogoAppear();
    void onFrenzyDiscountEnded();
};
