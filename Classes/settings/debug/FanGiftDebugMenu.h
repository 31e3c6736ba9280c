#pragma once

#include "Base/layout/QELLayer.h"

enum class RewardType;

/// The developers' menu of the fan gifts, which their screens offer to the debug button: pick a kind of gift, change
/// how many the player holds, and tell the server.
class FanGiftDebugMenu : public QELLayer {
public:
    static FanGiftDebugMenu* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FanGiftDebugMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

private:
    void giftTypeClicked(engine::MenuItem& row);
    void chooseType(RewardType type, std::string name);
    void showCount();
    void increaseGifts();
    void reduceGifts();
    void editGifts();
    int shownAmount() const;

    RewardType selectedType_;
};
