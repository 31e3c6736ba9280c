#pragma once

#include <string>

#include "Base/layout/QELLayer.h"

/// Asks a player who signed in to an account known under another user name which game to keep: this device's, or the
/// account's. A tap beside the dialog counts as restoring.
class RestoreSavePopup : public QELLayer {
public:
    static RestoreSavePopup* create(std::string username, double lastActiveTime);
    bool init(std::string username, double lastActiveTime);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::RestoreSavePopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    void restoreClicked();
    void continueClicked();

private:
    std::string username_;
    double lastActiveTime_ = 0;
};
