// The gem shop's package cells.

#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/Haptics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "engine/text/LabelTTF.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/ui/LumiqHubPromoPopup.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/seasonal/SeasonalOfferController.h"
#include "store/seasonal/SeasonalOfferProfile.h"
#include "store/shop/RedesignedGemsInAppMenu.h"

using namespace engine;

namespace {

// Set on a buy button only while a tap should bring up the hub's promotion before a purchase. Its
// absence means a plain purchase.
constexpr std::string_view kHubProfileId = "lumiqHubProfileId";
/// How far below a lone badge's middle the extra text hangs, in heights of the badge.
constexpr float kExtraTextDrop = 0.542f;

// A ribbon to show on a cell. The text is kept untranslated; dress translates it.
struct Badge {
    std::string_view picture;
    std::string text;
};

// Lists at most two badges, the seasonal one first, which gives it the main ribbon. An entry
// marked both popular and best counts as popular only. With 20 per cent on a popular entry the
// result is "20% MORE", then "MOST POPULAR!".
std::vector<Badge> badgesOf(const GemsShopOfferParameters& entry, std::optional<int> seasonalPercent) {
    std::vector<Badge> badges;
    if (seasonalPercent) badges.push_back({"56000_cell_banner.webp", std::to_string(*seasonalPercent) + "% MORE"});
    if (entry.popular) {
        badges.push_back({"Inapp_cell.webp", "MOST POPULAR!"});
    } else if (entry.best) {
        badges.push_back({"Inapp_cell-1.webp", "BEST OFFER!"});
    }
    return badges;
}

void dress(Sprite& ribbon, Label& label, const Badge& badge) {
    ribbon.setTexture(badge.picture);
    label.setString(LocalizedText::createAndTranslate(badge.text));
}

}  // namespace

// Fills one cell from its entry, for the featured cell as well as the regular ones. An entry whose
// gems offer isn't found leaves the cell as it was.
void RedesignedGemsInAppMenu::setPackageData(int cell, const GemsShopOfferParameters& entry) {
    const BasicGemsOfferProfile* offer = BasicGemsOfferProfile::find(entry.gemsOfferId);
    if (!offer) return;

    const SeasonalOfferController& sale = SeasonalOfferController::get();
    const bool onSale = sale.isActive();
    // A sale may be on without a deal for this very package; the sale's general extra then
    // applies.
    const SeasonalOfferProfile* deal = onSale ? sale.getSeasonalOfferProfileForOfferId(offer->profileId) : nullptr;

    Node& button = node("buyBtnOffer_%d", cell);
    sell(*offer, button, node<Label>("priceOffer_%d", cell));
    // A package with its own seasonal deal is sold directly, even while the hub's promotion is on.
    // Cells can be filled again, so an id from an earlier call has to be taken off the button.
    if (!deal && LumiqHubController::get().isPromoUnlocked()) {
        button.setProperty(kHubProfileId, entry.lumiqHubGemsOfferId);
    } else {
        button.removeProperty(kHubProfileId);
    }

    int gems = offer->gain;
    // On sale, a regular package of 100 gems with 30 extra shows 130. The featured cell shows its
    // plain gain, since the old amount and the badge that would explain the difference are set
    // only for regular cells.
    if (onSale && cell != kFeaturedCell) gems += deal ? deal->extraAmount : sale.getExtraGems(*offer);
    Label& amount = node<Label>("amount_%d", cell);
    amount.setString(LocalizedText::createFromInteger(gems));
    // The row is measured from the label's text, so the amount must be in place by now.
    fitAmountRow(cell);

    Label& extraText = node<Label>("moreLabel_%d", cell);
    extraText.setString(LocalizedText::createAndTranslate(entry.extraText));
    if (cell == kFeaturedCell) return;

    outline(amount);
    outline(extraText);
    // The extra text and the crossed-out amount take turns: the one shows outside a sale, the
    // other during it.
    extraText.setVisible(!onSale);
    node("gainNode_%d", cell).setVisible(onSale);
    if (!onSale) return setUpBadge(cell, entry, std::nullopt);

    setOutlinedAmount(node<Label>("amountOldLabel_%d", cell), offer->gain);
    setUpBadge(cell, entry, deal ? deal->extraPercent : sale.getExtraPercent());
}

// Measures the amount on a copy of the label, gives the label exactly that size, and makes the row
// as wide as text and icon together: 80 and 30 give 110.
void RedesignedGemsInAppMenu::fitAmountRow(int cell) {
    Label& amount = node<Label>("amount_%d", cell);
    const Size text = cloneLabelTTF(amount, DisplayText(amount.getString()))->getBoundingBox().size;
    amount.setDimensions(text);
    amount.setContentSize(text);

    Node& icon = node("icon_%d", cell);
    icon.setPositionX(0);
    setContentWidth(node("gain_%d", cell), text.width + icon.getBoundingBox().size.width);
}

// Shows none, one or two ribbons. Both visibilities are set before the early return, so a ribbon
// from an earlier filling of the cell doesn't linger.
void RedesignedGemsInAppMenu::setUpBadge(int cell, const GemsShopOfferParameters& entry,
                                         std::optional<int> seasonalPercent) {
    const std::vector<Badge> badges = badgesOf(entry, seasonalPercent);
    Sprite& first = node<Sprite>("banner_%d", cell);
    Sprite& second = node<Sprite>("seasonalBanner_%d", cell);
    first.setVisible(!badges.empty());
    second.setVisible(badges.size() > 1);
    if (badges.empty()) return;

    dress(first, node<Label>("bannerLabel_%d", cell), badges[0]);
    Node& extraText = node("moreLabel_%d", cell);
    if (badges.size() == 1) {
        // With a ribbon 50 high at y 100, the text goes to 100 - 0.542 * 50 = 72.9.
        extraText.setPositionY(first.getPositionY() - kExtraTextDrop * first.getBoundingBox().size.height);
    } else {
        dress(second, node<Label>("seasonalBannerLabel_%d", cell), badges[1]);
        extraText.setVisible(false);
    }
}

// When the hub's promotion comes up, the inherited purchase handling is skipped for this tap, and
// only the haptic feedback follows.
void RedesignedGemsInAppMenu::packageClicked(MenuItem& button) {
    if (!showHubPromotion(button)) return InAppMenuHandler::packageClicked(button);
    triggerHapticFeedbackForEvent("onPackageClicked");
}

// Returns true only if the popup was queued. If the button lacks either id, or either offer can't
// be found, it returns false and the tap goes on as a normal purchase.
bool RedesignedGemsInAppMenu::showHubPromotion(MenuItem& button) {
    const auto* productId = button.getProperty<std::string>(kProductId);
    const auto* hubOfferId = button.getProperty<int>(kHubProfileId);
    if (!productId || !hubOfferId) return false;

    const BaseOfferProfile* offer = InAppSegmentationController::get().getOfferedProfileWithProductId(*productId);
    const BasicGemsOfferProfile* hubOffer = BasicGemsOfferProfile::find(*hubOfferId);
    if (!offer || !hubOffer) return false;
    HudLayer::get().showPopup(LumiqHubPromoPopup::create(button, *offer, *hubOffer), Show::Queued, Duplicate::Allow);
    return true;
}
