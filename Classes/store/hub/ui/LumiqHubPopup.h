#pragma once

#include "Base/layout/QELLayer.h"

/// Advertises the web shop's daily free package. Its go button opens the shop once the popup has gone.
class LumiqHubPopup : public QELLayer {
public:
    static LumiqHubPopup* create(Callback onGo);
    bool init(Callback onGo);

    /// Runs as the popup enters.
    void setOnEnterCallback(Callback onEnter) { onEnter_ = std::move(onEnter); }

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::LumiqHubPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onEnter() override;

private:
    void onGoButtonClicked();

    Callback onGo_;
    Callback onEnter_;
};
