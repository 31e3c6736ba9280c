#pragma once

#include "store/frenzy/ui/BaseFrenzyOfferBanner.h"

/// The Frenzy package's banner on its own, as the quick purchase of a player who is short of gems. Closing it before
/// the discount is bought declines the Frenzy for that content.
class FrenzyQuickPurchaseMenu : public BaseFrenzyOfferBanner {
public:
    static FrenzyQuickPurchaseMenu* create(QuickPurchaseMenuLocation location);
    bool init(QuickPurchaseMenuLocation location);

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override;
    void onEnter() override;
    void exitMenu() override;

private:
    void setMenuLocation(QuickPurchaseMenuLocation location);
};
