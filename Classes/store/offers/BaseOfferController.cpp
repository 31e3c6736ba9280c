/*
 * Supplies the defaults for offers that have no end or no popup rule of their own.
 */
#include "store/offers/BaseOfferController.h"

#include <limits>

#include "shell/state/UIGameState.h"

double BaseOfferController::getTimeUntilEnd() const {
    return std::numeric_limits<double>::infinity();
}

bool BaseOfferController::shouldShowOfferPopupOnActivation() const {
    return !UIGameState::get().isOfferPopupSeen(getOfferName());
}
