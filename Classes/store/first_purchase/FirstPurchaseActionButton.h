#pragma once

#include "Base/layout/QELLayer.h"

/// The header's countdown to the end of the starter pack. A tap opens its popup.
class FirstPurchaseActionButton : public QELLayer {
public:
    static FirstPurchaseActionButton* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    void onEnter() override;

private:
    static bool shouldShowInCurrentTopMenu();
    void armCountdown();
    void updateVisibility();
    void actionButtonClicked();

    bool shown_ = false;
};
