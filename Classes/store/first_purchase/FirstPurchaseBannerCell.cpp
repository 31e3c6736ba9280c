/*
 * Fills the shop banner once, in init, with the gem amount, the price and the struck-out price,
 * and then adds the save badge.
 */
#include "store/first_purchase/FirstPurchaseBannerCell.h"

#include "engine/text/Label.h"
#include "store/first_purchase/FirstPurchaseOfferProfile.h"
#include "store/first_purchase/FirstPurchaseSaveBadge.h"
#include "store/products/BaseOfferProfile.h"

using namespace engine;

FirstPurchaseBannerCell* FirstPurchaseBannerCell::create(const BaseOfferProfile& offer,
                                                         const BasicGemsOfferProfile* originalPrice) {
    return createObjectFunction<FirstPurchaseBannerCell>(offer, originalPrice);
}

bool FirstPurchaseBannerCell::init(const BaseOfferProfile& offer, const BasicGemsOfferProfile* originalPrice) {
    // The shop needs the node "bannerCell", so a layout without it counts as a failed init.
    if (!QELLayer::init("FirstPurchaseBannerCell.plist") || !findNode("bannerCell")) return false;
    setLabel("gemsAmountLabel", std::to_string(offer.gain));
    setLabel("priceOffer", offer.getDisplayPrice());

    // A null original offer gives an empty text, and the label is then hidden instead of standing
    // there blank.
    const std::string original = FirstPurchaseOfferProfile::getOriginalPrice(originalPrice);
    setLabel("originalPriceLabel", original);
    node("originalPriceLabel").setVisible(!original.empty());

    FirstPurchaseSaveBadge::addTo(node("saveBadgeHolder"));
    return true;
}
