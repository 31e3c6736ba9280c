#pragma once

#include "Base/layout/QELLayer.h"

/// Ends the first-time flow with a gift of gems. There is no way past it but to collect.
class WelcomeBundleMenu : public QELLayer {
public:
    /// Collecting records the bundle as collected at once, with its gems pending. The callback comes when the gift has
    /// been opened and its popup closes.
    static WelcomeBundleMenu* create(Callback onBundleCollected);
    bool init(Callback onBundleCollected);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::WelcomeBundleMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;

private:
    void collectButtonClicked();

    Callback onBundleCollected_;
};
