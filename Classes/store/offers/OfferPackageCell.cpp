/*
 * Fills the parts that offer banners have in common and can swap the buy button's action for
 * opening a popup.
 */
#include "store/offers/OfferPackageCell.h"

#include "engine/scene/MenuItem.h"
#include "store/offers/OffersController.h"
#include "store/products/BaseOfferProfile.h"

using namespace engine;

bool OfferPackageCell::initCell(std::string_view layoutFile, const BaseOfferProfile* offer) {
    if (!QELLayer::init(layoutFile) || !findNode("bannerCell")) return false;
    if (offer) {
        setLabel("amount", std::to_string(offer->gain));
        setLabel("priceOffer", offer->getDisplayPrice());
    }
    return true;
}

void OfferPackageCell::openPopupOnTap(OfferType type, std::string placement) {
    // Captures values only, never the cell, and looks the offer up at the tap, when a missing one
    // just does nothing.
    node<MenuItem>("buyBtnOffer").setCallback([type, placement = std::move(placement)](MenuItem*) {
        if (BaseOfferController* offer = OffersController::get().getOfferByType(type)) offer->showPopup(placement);
    });
}
