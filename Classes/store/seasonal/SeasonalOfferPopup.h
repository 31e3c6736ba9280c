#pragma once

#include <string>
#include <vector>

#include "store/purchase/InAppMenuHandler.h"

class SeasonalOfferProfile;

/// Sells the seasonal packages chosen for the player, each with its extra gems, and counts down to the sale's end.
/// It closes after a purchase, at the sale's end and when the gem shop opens, which "moreOffersClicked" does.
class SeasonalOfferPopup : public InAppMenuHandler {
public:
    /// `placement` says in analytics where it was opened from: "PopUp" or "Banner".
    static SeasonalOfferPopup* create(std::string_view placement);
    bool init(std::string_view placement);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::SeasonalOfferPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override;
    void onEnter() override;
    void onExit() override;

protected:
    void addObservers() override;
    void onPurchaseSuccess() override;
    void onPurchaseFailed() override;

private:
    void closeUnlessBuying();
    void moreOffersClicked();

    std::string placement_ = "PopUp";
    std::vector<const SeasonalOfferProfile*> offers_;
};
