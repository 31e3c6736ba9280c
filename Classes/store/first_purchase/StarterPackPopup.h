#pragma once

#include "store/first_purchase/FirstPurchasePopup.h"

/// Sells the starter pack, and counts down to its end.
class StarterPackPopup : public FirstPurchasePopup {
public:
    static StarterPackPopup* create(const FirstPurchaseOfferProfile& profile, Callback onPurchased);
    bool init(const FirstPurchaseOfferProfile& profile, Callback onPurchased);

    MenuType getType() const override { return MenuType::StarterPackPopup; }
    void onEnter() override;
};
