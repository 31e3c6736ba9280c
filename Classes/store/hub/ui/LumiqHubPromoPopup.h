#pragma once

#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/AutoManagedPtr.h"
#include "store/purchase/InAppMenuHandler.h"

/// Sets a package of the shop against what the web shop gives for the same money: the player buys it in the store, or
/// on the web shop in a basket that holds just that package. The basket's address comes from the server; when it does
/// not come within the parameter "urlFetchTimeout", the web shop's general page opens instead.
class LumiqHubPromoPopup : public InAppMenuHandler, public ThreadJobScheduler {
public:
    /// `button` is the shop's package cell, which buys `offer`; it stays disabled while the popup is open.
    static LumiqHubPromoPopup* create(engine::MenuItem& button, const BaseOfferProfile& offer,
                                      const BaseOfferProfile& hubOffer);
    bool init(engine::MenuItem& button, const BaseOfferProfile& offer, const BaseOfferProfile& hubOffer);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::LumiqHubPromoPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void exitMenu() override;

protected:
    void onPurchaseSuccess() override;
    void onPurchaseCancelled() override;
    void onPurchaseFailed() override;

private:
    void appStoreClicked();
    void lumiqHubClicked();
    void onLumiqHubOpened();
    void urlFetchTimedOut();
    void resetAndCleanup();
    void close();

    engine::AutoManagedPtr<engine::MenuItem> packageCell_;
    const BaseOfferProfile* hubOffer_ = nullptr;
};
