#pragma once

#include <string>

#include "Base/layout/QELLayer.h"
#include "store/purchase/QuickPurchaseMenuLocation.h"

class BaseOfferProfile;
class BasicGemsOfferProfile;

/// The base of every screen that sells for money. A tap on a button that `sell` has prepared, and whose selector is
/// "packageClicked", starts the purchase; nothing else can be touched until the store has answered.
class InAppMenuHandler : public QELLayer {
public:
    using QuickPurchaseMenuLocation = ::QuickPurchaseMenuLocation;

    /// The property of a buy button that holds its product's id.
    static constexpr std::string_view kProductId = "productId";

    /// Makes the button buy the offer, and shows the price in the label.
    static void sell(const BaseOfferProfile& offer, engine::Node& button, engine::Label& priceLabel);

    Handler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    void exitMenu() override;

    virtual void packageClicked(engine::MenuItem& button);

protected:
    /// Sells a gem package on a popup whose layout has "purchaseButton", "priceOffer" and "gemsCount": the button buys
    /// it, the labels give its price and its gems, and the gems take the offer's "gemsRewardLabelColor" and
    /// "gemsRewardLabelShadowColor". Without a package the price says "Unavailable" and the button stays still.
    void showGemsPackage(const BasicGemsOfferProfile* package, const engine::ValueMap& colours);
    /// Tells analytics that the popup of the offer is showing, with its package's product and price when it has one.
    static void reportOfferShown(std::string_view type, std::string_view placement, const BaseOfferProfile* package);

    /// An override calls this first, since it removes all earlier observers.
    virtual void addObservers();
    /// Called on entering, and whenever prices or offers change.
    virtual void refreshInAppPrices() {}

    virtual void onPurchaseSuccess();
    virtual void onPurchaseCancelled() { onPurchaseFailed(); }
    virtual void onPurchaseFailed();

    /// For 30 s at most; the purchase stays pending beyond that.
    virtual void blockTouchHandling();
    virtual void unblockTouchHandling();

    Callback successCallback;
    Callback failureCallback;  ///< Also for a cancelled purchase.
    std::string purchaseProductId;
    bool isPurchasePending = false;

private:
    void purchaseCompleted(const engine::ValueMap& outcome);
};
