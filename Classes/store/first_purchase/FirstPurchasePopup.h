#pragma once

#include "store/purchase/InAppMenuHandler.h"

class FirstPurchaseOfferProfile;

/// What the two popups that sell the first-purchase offer share. Buying closes the popup, and then calls back.
class FirstPurchasePopup : public InAppMenuHandler {
public:
    Handler getHandleForSelector(std::string_view name) override;
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onEnter() override;

protected:
    bool initOffer(std::string_view layoutFile, const FirstPurchaseOfferProfile& profile, Callback onPurchased);
    void refreshInAppPrices() override;
    void addObservers() override;
    /// The offer's end comes in the middle of its own purchase, which must still be heard out.
    void closeUnlessBuying();

    const FirstPurchaseOfferProfile* profile_ = nullptr;
};
