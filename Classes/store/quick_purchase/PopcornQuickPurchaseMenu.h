#pragma once

#include <vector>

#include "store/quick_purchase/BasePopcornQuickPurchaseMenu.h"

/// Offers a player who is short of gems a small, a middling and a large package.
class PopcornQuickPurchaseMenu : public BasePopcornQuickPurchaseMenu {
public:
    static PopcornQuickPurchaseMenu* create(const QuickPurchaseRequest& request);

    MenuType getType() const override { return MenuType::PopcornQuickPurchaseMenu; }

private:
    void setAppearance() override;
    void reportOfferShownAnalytics() const override;
    std::string getPlistName() const override { return "PopcornQuickPurchaseMenu.plist"; }

    std::vector<std::string> offeredProductIds_;
};
