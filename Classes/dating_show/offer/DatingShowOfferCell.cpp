/*
 * Fills the banner cell with the offer's package, or with null when there is no offer controller.
 */
#include "dating_show/offer/DatingShowOfferCell.h"

#include "dating_show/offer/DatingShowOfferController.h"

bool DatingShowOfferCell::init() {
    const DatingShowOfferController* offer = DatingShowOfferController::get();
    return initCell("DatingShowOfferCell.plist", offer ? offer->getOfferProfile() : nullptr);
}
