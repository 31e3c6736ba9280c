#pragma once

#include "Base/layout/QELLayer.h"

/// Tells the player how many free gems the web shop's daily package brought. Closing it calls back.
class LumiqHubFreeGemsConfirmationPopup : public QELLayer {
public:
    static LumiqHubFreeGemsConfirmationPopup* create(int gems, Callback onClosed);
    bool init(int gems, Callback onClosed);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::LumiqHubFreeGemsConfirmationPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void exitMenu() override;

private:
    Callback onClosed_;
};
