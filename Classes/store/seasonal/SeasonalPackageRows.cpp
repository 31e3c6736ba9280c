/*
 * Fills package rows from a list of seasonal offers, where an offer's place in the list picks the
 * numbered nodes it fills. The colours and the end time come from the sale's controller, the
 * amounts and percentages from the offers, and nothing is kept here between calls. Drawing and
 * reporting are separate calls that take the same kind of list. Each offer in it must have a
 * sellable package, which gives the gems without the extra, the product id and what the button
 * sells.
 */
#include "store/seasonal/SeasonalPackageRows.h"

#include <string>

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/LabelLayout.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/purchase/InAppMenuHandler.h"
#include "store/seasonal/SeasonalOfferController.h"
#include "store/seasonal/SeasonalOfferProfile.h"

using namespace engine;

namespace SeasonalPackageRows {
namespace {

// White stands in when the sale's parameters have no such colour.
Color4B colorOf(std::string_view key) {
    return Color4B(color3BForKey(SeasonalOfferController::get().getUIParameters(), key, colors::kWhite));
}

// The amount is set before it is centred beside its icon, because its width depends on the text. A
// package of 500 with 100 extra shows 600, and 500 struck out.
void setAmountLabels(QELLayer& screen, int index, const SeasonalOfferProfile& offer, Color4B color) {
    const BasicGemsOfferProfile& package = *offer.getSellablePackage();
    auto& amount = screen.node<Label>("amount_%d", index);
    amount.setString(LocalizedText::createFromInteger(package.gain + offer.extraAmount));
    amount.setTextColor(color);
    centerTwoNodes(screen.node("amountNode_%d", index), screen.node("amountIcon_%d", index), amount, 0);

    auto& old = screen.node<Label>("oldAmountLabel_%d", index);
    old.setString(LocalizedText::createFromInteger(package.gain));
    old.setTextColor(color);
    old.enableStrikethrough();
}

void setCellHeaderLabel(QELLayer& screen, int index, const SeasonalOfferProfile& offer, Color4B color) {
    auto& header = screen.node<Label>("headerLabel_%d", index);
    // The label's own text is the template. Once "[amount]" has been replaced it is gone, so a
    // second call on the same screen keeps the first percentage and changes only the colour.
    std::string text = header.getString();
    if (const auto at = text.find("[amount]"); at != std::string::npos) {
        text.replace(at, std::string_view("[amount]").size(), std::to_string(offer.extraPercent));
    }
    header.setString(LocalizedText::createWithoutTranslating(std::move(text)));
    header.setTextColor(color);
}

}  // namespace

void setAppearance(QELLayer& screen, const std::vector<const SeasonalOfferProfile*>& offers,
                   std::string_view headerColorKey) {
    const Color4B amountColor = colorOf("popupAmountLabelsColor");
    const Color4B cellHeaderColor = colorOf("popupCellHeaderLabelColor");

    // The layout sets the number of rows: the loop stops at the first missing "packageCell_%d", so
    // the rows must be numbered from 0 without gaps. With four rows and three offers the last row
    // is hidden; offers beyond the rows are not shown.
    for (int index = 0; Node* row = screen.findNode("packageCell_%d", index); ++index) {
        row->setVisible(index < std::ssize(offers));
        if (!row->isVisible()) continue;
        const SeasonalOfferProfile& offer = *offers[index];
        setAmountLabels(screen, index, offer, amountColor);
        setCellHeaderLabel(screen, index, offer, cellHeaderColor);
        InAppMenuHandler::sell(*offer.getSellablePackage(), screen.node("buyButton_%d", index),
                               screen.node<Label>("priceLabel_%d", index));
    }

    screen.node<Label>("headerLabel").setTextColor(colorOf(headerColorKey));
    auto& timer = screen.node<Label>("timerLabel");
    timer.setTextColor(colorOf("popupTimerLabelColor"));
    // The end is asked from the controller inside the callback, not captured as a number here.
    AnimationController::scheduleTimer(timer, [] { return SeasonalOfferController::get().getTimeUntilEnd(); });
}

// The two lists run in parallel: the percentage at an index belongs to the product id at the same
// index.
void reportOfferShownAnalytics(const std::vector<const SeasonalOfferProfile*>& offers, std::string_view placement) {
    std::vector<std::string> productIds;
    std::vector<std::string> percentages;
    for (const SeasonalOfferProfile* offer : offers) {
        productIds.push_back(offer->getSellablePackage()->getProductId());
        percentages.push_back(std::to_string(offer->extraPercent));
    }
    AnalyticsController::offerShown("NewSeasonalOffer", placement, orvautils::json::fromStringVector(productIds), {},
                                    orvautils::json::fromStringVector(percentages));
}

}  // namespace SeasonalPackageRows
