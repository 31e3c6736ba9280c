#pragma once

#include "minigames/fan_gifts/entry/BaseFanGiftsEnter.h"

/// The fan gifts' banner in the mini-games tab. While the game is locked it fills a heart with the love points that
/// unlock it; once it is open it offers play, the wallet and the rules.
class FanGiftsEnterBanner : public BaseFanGiftsEnter {
public:
    static FanGiftsEnterBanner* create(bool bigLayout);
    bool init(bool bigLayout);

    void setAppearance() override;
    void playClicked() override;
    void infoClicked() override;
    void walletClicked();
    Handler getHandleForSelector(std::string_view name) override;

private:
    void showLockedProgress();
};
