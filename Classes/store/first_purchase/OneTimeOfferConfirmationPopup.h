#pragma once

#include "Base/layout/QELLayer.h"

class FirstPurchaseOfferProfile;

/// Asks a player who has closed the one-time offer whether they mean it. Closing this too is the answer.
class OneTimeOfferConfirmationPopup : public QELLayer {
public:
    static OneTimeOfferConfirmationPopup* create(const FirstPurchaseOfferProfile& profile, Callback onTakeOffer,
                                                 Callback onDecline);
    bool init(const FirstPurchaseOfferProfile& profile, Callback onTakeOffer, Callback onDecline);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::OneTimeOfferConfirmationPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void exitMenu() override { exitMenuWithCallback(onDecline_); }

private:
    void takeOfferButtonClicked() { exitMenuWithCallback(onTakeOffer_); }

    Callback onTakeOffer_;
    Callback onDecline_;
};
