/*
 * Builds the seasonal sale's shop banner from its layout, the sale's featured offer and the
 * season's look. init hands the offer to the base cell, makes a tap open the popup, and only then
 * calls setAppearance, which reads the same offer again from the controller. Amounts come from the
 * offer's own seasonal deal where there is one, otherwise from the sale's general extra.
 */
#include "store/seasonal/SeasonalPackageCell.h"

#include "Base/nodes/LabelLayout.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "store/products/BaseOfferProfile.h"
#include "store/seasonal/SeasonalOfferController.h"
#include "store/seasonal/SeasonalOfferProfile.h"

using namespace engine;

namespace {

constexpr float kAmountOutline = 4;
/// Between the words of "20% more gems", in points: a space of the banner's type.
constexpr float kWordGap = 10;

}  // namespace

SeasonalPackageCell* SeasonalPackageCell::create() {
    return createObjectFunction<SeasonalPackageCell>();
}

bool SeasonalPackageCell::init() {
    const BaseOfferProfile* offer = SeasonalOfferController::get().getOfferProfile();
    if (!initCell("SeasonalPackageCell.plist", offer)) return false;
    openPopupOnTap(OfferType::Seasonal, "Banner");
    // setAppearance dereferences the offer without a check, so it may run only when there is one.
    if (offer) setAppearance();
    return true;
}

void SeasonalPackageCell::setAppearance() {
    const SeasonalOfferController& sale = SeasonalOfferController::get();
    const BaseOfferProfile& offer = *sale.getOfferProfile();
    const SeasonalOfferProfile* deal = sale.getSeasonalOfferProfileForOfferId(offer.profileId);

    // The text is set before the row is centred, since the width of the percentage decides where
    // the three labels go.
    setLabel("moreGemsPercent", std::to_string(deal ? deal->extraPercent : sale.getExtraPercent()) + "%");
    centerRow({&node("moreGemsPercent"), &node("moreLabel"), &node("gemsLabel")}, scaled(kWordGap));
    const int extra = deal ? deal->extraAmount : sale.getExtraGems(offer);
    // With a gain of 100 and an extra of 20, "amount" reads 120 and the struck-out "crossedAmount"
    // 100.
    setLabel("amount", std::to_string(offer.gain + extra));
    setLabel("crossedAmount", std::to_string(offer.gain));
    for (const char* name : {"amount", "crossedAmount"}) {
        // The scaled width is cut to a whole number: 3.6 would become 3.
        node<Label>(name).enableOutline(Color4B(colors::kWhite), static_cast<float>(int(scaled(kAmountOutline))));
    }
    node<Label>("crossedAmount").enableStrikethrough();

    const SeasonalOfferUIParameters& look = sale.getShopUIParameters();
    const std::pair<const char*, const std::string*> pictures[] = {
        {"characterSprite", &look.bannerImage},          {"offerTextIcon", &look.bannerTextImage},
        {"background", &look.offerCellBackground},       {"offerTimerBackground", &look.timerBackground},
        {"eventBannerLeft", &look.bannerBackgroundLeft}, {"eventBannerRight", &look.bannerBackgroundRight}};
    for (const auto& [name, file] : pictures) {
        // An unset picture leaves the one from the layout in place.
        if (!file->empty()) node<Sprite>(name).setTexture(*file);
    }

    node<Label>("offerTimerLabel").setTextColor(Color4B(look.timerLabelColor));
    for (const char* name : {"moreGemsPercent", "moreLabel", "gemsLabel"}) {
        node<Label>(name).setTextColor(Color4B(look.moreLabelColor));
    }
    node<Label>("onlyOnceLabel").setTextColor(Color4B(look.onlyOnceLabelColor));
}
