#pragma once

#include "Base/layout/QELLayer.h"

/// Introduces bonus scenes to a player who began before there were any.
class BonusSceneOldUserInfoPopup : public QELLayer {
public:
    static BonusSceneOldUserInfoPopup* create(Callback onShown);
    bool init(Callback onShown);

    Handler getHandleForSelector(std::string_view name) override;
    void onEnter() override;

private:
    Callback onShown_;
};
