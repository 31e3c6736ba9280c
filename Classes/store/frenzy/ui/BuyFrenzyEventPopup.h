#pragma once

#include "store/purchase/InAppMenuHandler.h"

class FrenzyOfferController;

/// Announces a Frenzy whose discount comes with the Frenzy package: how much it takes off and for how long, and the
/// package's price. Buying it starts the discount, which closes the popup.
class BuyFrenzyEventPopup : public InAppMenuHandler {
public:
    static BuyFrenzyEventPopup* create(FrenzyOfferController& frenzy);
    bool init(FrenzyOfferController& frenzy);

    MenuType getType() const override { return MenuType::BuyFrenzyEventPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override;
    void onEnter() override;

protected:
    void addObservers() override;

private:
    void setAppearance();
    void setSeasonalDecorationsAppearance();

    FrenzyOfferController* frenzy_ = nullptr;
};
