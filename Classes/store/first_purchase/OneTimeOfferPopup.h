#pragma once

#include "store/first_purchase/FirstPurchasePopup.h"

/// Sells the first-purchase offer as now or never.
class OneTimeOfferPopup : public FirstPurchasePopup {
public:
    /// `onDismiss` follows every close but the one after buying.
    static OneTimeOfferPopup* create(const FirstPurchaseOfferProfile& profile, Callback onPurchased,
                                     Callback onDismiss);
    bool init(const FirstPurchaseOfferProfile& profile, Callback onPurchased, Callback onDismiss);

    MenuType getType() const override { return MenuType::OneTimeOfferPopup; }
    void exitMenu() override;

private:
    void refreshInAppPrices() override;

    Callback onDismiss_;
};
