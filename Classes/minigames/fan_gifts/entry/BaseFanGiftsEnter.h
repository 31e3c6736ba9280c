#pragma once

#include "Base/layout/QELLayer.h"

/// The common part of the fan gifts' banner and enter screen: the play button with its two faces. While a free game is
/// due it reads "PLAY"; during the cooldown it shows the gem price of starting at once and a countdown, which flips the
/// button to its free face when it reaches zero.
class BaseFanGiftsEnter : public QELLayer {
public:
    virtual void setAppearance();
    virtual void playClicked() = 0;
    virtual void infoClicked() = 0;

    void stopCountdown();
    void animatePlayButtonTransition();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::BaseFanGiftsEnter; }
};
