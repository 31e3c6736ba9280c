#pragma once

#include <vector>

#include "store/quick_purchase/BasePopcornQuickPurchaseMenu.h"

class SeasonalOfferProfile;

/// The quick purchase of a player who is short of gems during the seasonal sale: the sale's packages, with their
/// extra gems. When the sale ends it gives way to the ordinary packages.
class SeasonalOfferPopcornQuickPurchaseMenu : public BasePopcornQuickPurchaseMenu {
public:
    static SeasonalOfferPopcornQuickPurchaseMenu* create(const QuickPurchaseRequest& request);

    MenuType getType() const override { return MenuType::SeasonalOfferPopcornQuickPurchaseMenu; }

protected:
    void initializeVariables() override;
    void setAppearance() override;
    void reportOfferShownAnalytics() const override;
    std::string getPlistName() const override { return "SeasonalOfferPopcornQuickPurchaseMenu.plist"; }
    void addObservers() override;
    void onPurchaseFailed() override;

private:
    std::vector<const SeasonalOfferProfile*> offers_;
};
