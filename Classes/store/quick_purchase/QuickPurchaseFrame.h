#pragma once

#include "store/offers/BaseOfferController.h"
#include "store/purchase/InAppMenuHandler.h"

/// What all quick-purchase menus share: their place, the banners below them, the caller's node above them, and closing
/// once the gems are bought. A purchase first runs the request's callback, so the spending that was short goes on.
class QuickPurchaseFrame : public InAppMenuHandler {
public:
    /// Closes now or, while a purchase is pending, once that has failed.
    void closeMenuIfNotInPurchase();

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override;
    void exitMenu() override;
    void onEnter() override;
    void onExit() override;

protected:
    bool initFrame(const QuickPurchaseRequest& request);
    /// Fills the row of nodes "amount", "amountIcon", "priceLabel" and "buyButton", each with the suffix.
    void setPackage(const BaseOfferProfile& offer, engine::Node& amountRow, const std::string& suffix = {});

    virtual std::string getPlistName() const = 0;
    virtual void reportOfferShownAnalytics() const = 0;

    void addObservers() override;
    void onPurchaseSuccess() override;
    void onPurchaseFailed() override;

private:
    void place(QuickPurchaseMenuLocation location);

    engine::AutoManagedPtr<engine::Node> callerNode_;
    bool closeRequested_ = false;
};
