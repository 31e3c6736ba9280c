#pragma once

#include "store/quick_purchase/QuickPurchaseFrame.h"

/// The base of a quick purchase that offers several packages side by side.
class BasePopcornQuickPurchaseMenu : public QuickPurchaseFrame {
public:
    bool init(const QuickPurchaseRequest& request);

protected:
    /// Runs before `setAppearance`.
    virtual void initializeVariables() {}
    virtual void setAppearance() = 0;

    /// For the menu of a timed offer: gives way to the ordinary packages, unless a purchase is pending.
    void offerEnded();
};
