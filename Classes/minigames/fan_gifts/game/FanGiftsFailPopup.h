/*
 * Declares a popup that hands its two outcomes to callbacks given at creation and remembers a
 * give-up, so that closing can go differently after one.
 */
#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

/// Asks once more before giving up after a fail card, and offers the paid continue again.
class FanGiftsFailPopup : public QELLayer {
public:
    static FanGiftsFailPopup* create(int price, std::function<void()> onContinue, std::function<void()> onGiveUp);
    bool init(int price, std::function<void()> onContinue, std::function<void()> onGiveUp);

    void continueButtonClicked();
    void giveUp();

    void onEnter() override;
    void onExit() override;
    Handler getHandleForSelector(std::string_view name) override;
    void exitMenu() override;
    float animatePopupDisappear() override;
    MenuType getType() const override { return MenuType::FanGiftsFailPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

private:
    std::function<void()> continueCallback;
    std::function<void()> giveUpCallback;
    engine::Node* root = nullptr;
    // Set by giveUp() before it closes the popup; it skips the closing animation and keeps touches
    // blocked in onExit().
    bool gaveUp = false;
};
