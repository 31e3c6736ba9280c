#pragma once

#include <optional>

#include "minigames/fan_gifts/entry/BaseFanGiftsEnter.h"

enum class MenuOpenCause;

/// The fan gifts' enter screen: a top and a bottom half that slide in over the screen with the play button between
/// them. Starting opens the card game underneath and slides the halves away, like blinds. When the game was started
/// before the screen opened, it only opens and closes the blinds.
class FanGiftsEnterMenu : public BaseFanGiftsEnter {
public:
    static FanGiftsEnterMenu* create(std::optional<MenuOpenCause> cause, bool alreadyStarted);
    bool init(std::optional<MenuOpenCause> cause, bool alreadyStarted);

    void setAppearance() override;
    void playClicked() override;
    void infoClicked() override;
    void animateEnterance();
    void animateExit();
    void openFanGiftsMenuAndStartExitAnimation();

    void onEnter() override;
    void onTouchEnded(const engine::Touch&) override {}
    MenuType getType() const override { return MenuType::FanGiftsEnterMenu; }
    ReturnButtonType getReturnButtonType() const override;
    void setHeaderState() override;

private:
    std::optional<MenuOpenCause> openCause;
    bool alreadyStarted = false;
};
