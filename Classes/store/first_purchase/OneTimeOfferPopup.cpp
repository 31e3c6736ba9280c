/*
 * Lays the popup out through the base's initOffer, then adds its own title and subtitle and a line
 * through the original price whenever prices are refreshed. The dismiss callback is stored before
 * that shared setup and runs only by way of exitMenu.
 */
#include "store/first_purchase/OneTimeOfferPopup.h"

#include <algorithm>

#include "Base/localization/LocalizedText.h"
#include "engine/render/DrawNode.h"
#include "store/first_purchase/FirstPurchaseOfferProfile.h"

using namespace engine;

namespace {

constexpr std::string_view kStrikeName = "originalPriceStrike";
constexpr float kStrikeInset = 18;
constexpr float kStrikeRadius = 1.5f;
constexpr Color4F kStrikeColor{0.5f, 0.5f, 0.5f, 1};

void strikeOut(Node& label) {
    const Size size = label.getContentSize();
    DrawNode* strike = DrawNode::create();
    strike->setName(kStrikeName);
    // A label 100 wide gets a line from x = 18 to 82. Below a width of 36 the end would fall left
    // of the start, so it is held at 18.
    strike->drawSegment({kStrikeInset, size.height / 2},
                        {std::max(size.width - kStrikeInset, kStrikeInset), size.height / 2}, kStrikeRadius,
                        kStrikeColor);
    // The label outlives a refresh, so the previous line is removed first; otherwise lines would
    // pile up.
    label.removeChildByName(kStrikeName);
    label.addChild(strike);
}

}  // namespace

OneTimeOfferPopup* OneTimeOfferPopup::create(const FirstPurchaseOfferProfile& profile, Callback onPurchased,
                                             Callback onDismiss) {
    return createObjectFunction<OneTimeOfferPopup>(profile, std::move(onPurchased), std::move(onDismiss));
}

bool OneTimeOfferPopup::init(const FirstPurchaseOfferProfile& profile, Callback onPurchased, Callback onDismiss) {
    onDismiss_ = std::move(onDismiss);
    return initOffer("OneTimeOfferPopup.plist", profile, std::move(onPurchased));
}

void OneTimeOfferPopup::refreshInAppPrices() {
    setLabel("oneTimeTitleLabel", LocalizedText::createAndTranslate(profile_->oneTimeTitleText));
    setLabel("oneTimeSubtitleLabel", LocalizedText::createAndTranslate(profile_->oneTimeSubtitleText));
    FirstPurchasePopup::refreshInAppPrices();
    // Drawn last, because the line takes its length from the label's size at this moment.
    strikeOut(node("originalPriceLabel"));
}

void OneTimeOfferPopup::exitMenu() {
    unblockTouchHandling();
    exitMenuWithCallback(onDismiss_);
}
