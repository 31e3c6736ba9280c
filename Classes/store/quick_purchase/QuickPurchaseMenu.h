/*
 * Declares the one-package menu by filling in the hooks of its base: the layout to load, the
 * drawing, and the words for reports.
 */
#pragma once

#include "store/quick_purchase/BaseQuickPurchaseMenu.h"

/// Says how many gems are missing, and sells one package.
class QuickPurchaseMenu : public BaseQuickPurchaseMenu {
public:
    static QuickPurchaseMenu* create(const QuickPurchaseRequest& request);

    MenuType getType() const override { return MenuType::QuickPurchaseMenu; }

private:
    void setAppearance(QuickPurchaseMenuLocation location) override;
    // The same type as PopcornQuickPurchaseMenu reports, so the product ids tell the two apart.
    std::string getAnalyticsOfferType() const override { return "Normal"; }
    std::string getPlistName() const override { return "QuickPurchaseMenu.plist"; }
};
