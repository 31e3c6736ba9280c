#pragma once

#include <string>
#include <string_view>

#include "Base/layout/QELLayer.h"
#include "store/offers/OfferType.h"

class BaseOfferProfile;

/// The base of an offer's banner among the gem shop's featured packages (`createFeaturedPackageBannerCell`).
///
/// The shop keeps only the layout's node "bannerCell", not the cell, so nothing in the banner may call back into the
/// cell; the banner shows as the cell's kind (`Node::kBuiltBy`). The shop counts the offer down in "offerTimerLabel"
/// and makes the button "buyBtnOffer" buy the offer's product, unless the cell has given that button a tap of its own
/// (`openPopupOnTap`). A derived cell fills the rest of its layout in its `init`:
///
///     bool CustomDatePackageCell::init(const BaseOfferProfile* offer) {
///         return initCell("CustomDatePackageCell.plist", offer);
///     }
class OfferPackageCell : public QELLayer {
protected:
    /// Loads the layout, which must hold "bannerCell", and shows the offer's gems in "amount" and its price in
    /// "priceOffer", where the layout has them. A null offer leaves both as the layout has them.
    bool initCell(std::string_view layoutFile, const BaseOfferProfile* offer);

    /// A tap on "buyBtnOffer" opens the popup of the offer of that type, in place of buying: for an offer whose
    /// popup offers more than the banner shows.
    void openPopupOnTap(OfferType type, std::string placement);
};
