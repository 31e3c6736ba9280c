#pragma once

#include "store/quick_purchase/QuickPurchaseFrame.h"

/// The base of a quick purchase that sells one package.
class BaseQuickPurchaseMenu : public QuickPurchaseFrame {
public:
    /// False when the request names no package.
    bool init(const QuickPurchaseRequest& request);

protected:
    virtual void setAppearance(QuickPurchaseMenuLocation location) = 0;
    virtual std::string getAnalyticsOfferType() const = 0;
    void reportOfferShownAnalytics() const override;

    const BaseOfferProfile* offer_ = nullptr;
    int neededGems_ = 0;
};
