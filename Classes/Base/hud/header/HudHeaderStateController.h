#pragma once

#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/header/HeaderState.h"
#include "engine/scene/Node.h"

class HudHeader;
class QELLayer;

/// Makes the header follow the screen on top: its return button, its centre and whether the gems show. While a story is
/// read, it also fades the back button out of the reader's way.
class HudHeaderStateController : public engine::Node, public ObserverEventHandler {
public:
    static HudHeaderStateController& get();

    explicit HudHeaderStateController(HudHeader& header);

    void onMenuOpen(QELLayer& screen);
    void onMenuClose(const QELLayer& screen);
    void onReturnToMainMenu();

    /// The centre is rebuilt only when the state changes.
    void setMenuState(HeaderMenuState state);
    void setRightState(HeaderRightState state);
    void setReturnButtonByType(ReturnButtonType type);
    HeaderMenuState getMenuState() const { return menuState_; }
    ReturnButtonType getReturnButtonType() const { return returnButtonType_; }
    engine::Size getCenterNodeSize() const;

    void showPlayerProfileButton() { showButton("playerProfileMenu"); }
    void hidePlayerProfileButton() { hideButton("playerProfileMenu"); }
    void showBackButton() { showButton("backMenu"); }
    void hideBackButton() { hideButton("backMenu"); }
    void showExitButton() { showButton("exitMenu"); }
    void hideExitButton() { hideButton("exitMenu"); }
    void hideAllReturnButtons();

    // The back button in a story. Each fade drops a dimming that was still to come.

    void highlightBackButton();
    void dimBackButton();
    void dimBackButtonInConversationMenus();
    /// Brings the button back for a few seconds.
    void onHudHeaderTapped();
    void onTabToContinue();

private:
    void showButton(std::string_view menuName);
    void hideButton(std::string_view menuName);
    void runUninteractableAnimation(engine::Action* animation, engine::Node& button);
    void disableTouch();
    void enableTouch();

    void observeBackButtonEvents();
    void fadeBackButton(int opacity);
    void dimBackButtonAfter(float seconds);
    float getBackButtonDimDelay() const;
    void onClosetEnter();
    void onClosetExit();
    void onClosetMenuTap();
    void onHintBubbleShown();
    void onHintBubbleHidden();

    HudHeader& header_;
    float referenceButtonScale_;
    bool hintBubbleShown_ = false;
    bool inCloset_ = false;
    HeaderMenuState menuState_ = HeaderMenuState::Empty;
    ReturnButtonType returnButtonType_ = ReturnButtonType::None;
};
