#pragma once

#include <string_view>

#include "Base/hud/HudLayer.h"
#include "Base/layout/QELLayer.h"
#include "tests/support/GameTest.h"

/// The running game with every screen cleared away, for tests that bring screens of their own.
class HudTest : public GameTest {
protected:
    using GameTest::GameTest;
    void SetUp() override;

    static HudLayer& hud() { return HudLayer::get(); }
    /// Long enough for any entrance or exit, and for the header's buttons to follow.
    void settle() { player.wait(1); }
    /// The parameters of each analytics event of that name, oldest first.
    std::vector<engine::ValueMap> analytics(std::string_view event) const;
};

/// A screen without a layout, which says about itself whatever a test sets.
class BlankScreen : public QELLayer {
public:
    static BlankScreen* create(ReturnButtonType button = ReturnButtonType::Keep);
    static BlankScreen* createPopup();

    MenuType getType() const override { return type; }
    ReturnButtonType getReturnButtonType() const override { return returnButton; }
    void setHeaderState() override { setHeader(centre, right); }
    void onActivateToTop() override { ++timesBackOnTop; }
    float animatePopupDisappear() override;

    MenuType type = MenuType::SettingsMenu;
    ReturnButtonType returnButton = ReturnButtonType::Keep;
    HeaderMenuState centre = HeaderMenuState::Empty;
    HeaderRightState right = HeaderRightState::HideResources;
    float exitDuration = 0;
    int timesAskedToExit = 0;
    int timesBackOnTop = 0;
};
