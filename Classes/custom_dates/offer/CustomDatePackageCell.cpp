#include "custom_dates/offer/CustomDatePackageCell.h"

#include "custom_dates/offer/CustomDateOfferController.h"
#include "store/products/BaseOfferProfile.h"

CustomDatePackageCell* CustomDatePackageCell::create() {
    return engine::createObjectFunction<CustomDatePackageCell>();
}

bool CustomDatePackageCell::init() {
    if (!QELLayer::init("CustomDatePackageCell.plist") || !findNode("bannerCell")) return false;
    const CustomDateOfferController* offer = CustomDateOfferController::get();
    const BaseOfferProfile* package = offer ? offer->getOfferProfile() : nullptr;
    if (!package) return false;
    setLabel("amount", std::to_string(package->gain));
    setLabel("priceOffer", package->getDisplayPrice());
    return true;
}
