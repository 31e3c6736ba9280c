/*
 * Builds the offer's shop banner from its plist and the current package; init fails when either
 * the offer or its package is absent, before any layout is loaded.
 */
#include "custom_dates/offer/CustomDatePackageCell.h"

#include "custom_dates/offer/CustomDateOfferController.h"
#include "store/products/BaseOfferProfile.h"

CustomDatePackageCell* CustomDatePackageCell::create() {
    return engine::createObjectFunction<CustomDatePackageCell>();
}

bool CustomDatePackageCell::init() {
    const CustomDateOfferController* offer = CustomDateOfferController::get();
    const BaseOfferProfile* package = offer ? offer->getOfferProfile() : nullptr;
    return package && initCell("CustomDatePackageCell.plist", package);
}
