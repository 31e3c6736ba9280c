#pragma once

#include "store/offers/BaseOfferController.h"

/// An offer whose window is a feature's, as the custom dates' and the dating show's are: it keeps no schedule of its
/// own, and never pops up when it starts, since its feature decides when its popup shows.
class FeatureOfferController : public BaseOfferController {
private:
    void onGameStarted() override {}
    void checkOffer() override {}
    void startOffer() override {}
    void endOffer(double) override {}
    bool shouldShowOfferPopupOnActivation() const override { return false; }
};
