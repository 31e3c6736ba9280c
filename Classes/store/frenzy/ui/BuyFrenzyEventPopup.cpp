/*
 * Fills a popup from the frenzy controller once, in init, and leaves later changes to the
 * controller's notification. The controller supplies the percentage, the hours and the package;
 * the package supplies the price shown and the product id put on the purchase button. Entering
 * reports the offer to analytics, and a Frenzy UI refresh closes the popup instead of redrawing
 * it.
 */
#include "store/frenzy/ui/BuyFrenzyEventPopup.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/frenzy/ui/FrenzySeasonalArt.h"
#include "store/products/BaseOfferProfile.h"

using namespace engine;

BuyFrenzyEventPopup* BuyFrenzyEventPopup::create(FrenzyOfferController& frenzy) {
    return createObjectFunction<BuyFrenzyEventPopup>(frenzy);
}

bool BuyFrenzyEventPopup::init(FrenzyOfferController& frenzy) {
    if (!initPopup("FrenzyEventPopup.plist", {.exit = Exit::AtOnce})) return false;
    frenzy_ = &frenzy;
    setAppearance();
    return true;
}

void BuyFrenzyEventPopup::setAppearance() {
    setLabel("percentLabel", LocalizedText::createFromInteger(frenzy_->getDiscountPercent(), "", "%"));
    setLabel("durationLabel", LocalizedText::createAndTranslate("for [hours] h")
                                  .with("[hours]", std::to_string(frenzy_->getDiscountDurationHours())));
    // Price and product id come from the same profile, so the button sells what the label quotes.
    // Without a package both nodes keep what the layout gave them.
    if (const BaseOfferProfile* package = frenzy_->getOfferProfile()) {
        setLabel("priceLabel", package->getDisplayPrice());
        node("purchaseButton").setProperty(kProductId, package->getProductId());
    }
    // The timer captures nothing and asks the controller anew, so it doesn't depend on this popup
    // or on frenzy_.
    AnimationController::scheduleTimer(node<Label>("timeLabel"),
                                       [] { return FrenzyOfferController::get().getTimeUntilEnd(); });
    setSeasonalDecorationsAppearance();
}

void BuyFrenzyEventPopup::setSeasonalDecorationsAppearance() {
    // The background's name decides for both pictures: if it is empty, the plain bubble shows and
    // the layout's textures stay. Exactly one of the two bubbles is visible.
    const std::string background = seasonalFrenzyArt("_frenzy_popup_background.webp");
    node("speechBubbleNode").setVisible(background.empty());
    node("seasonalSpeechBubbleNode").setVisible(!background.empty());
    if (background.empty()) return;
    node<Sprite>("offerBackground").setTexture(background);
    node<Sprite>("seasonalSpeechBubble").setTexture(seasonalFrenzyArt("_frenzy_popup_bubble.webp"));
}

void BuyFrenzyEventPopup::onEnter() {
    InAppMenuHandler::onEnter();
    if (const BaseOfferProfile* package = frenzy_->getOfferProfile()) {
        AnalyticsController::offerShown("Frenzy", "PopUp", package->getProductId(), package->getPriceInDollars());
    }
}

void BuyFrenzyEventPopup::addObservers() {
    InAppMenuHandler::addObservers();
    // The purchase starts the discount.
    addObserver(kNotificationFrenzyUIRefresh, &BuyFrenzyEventPopup::exitMenu);
}

void BuyFrenzyEventPopup::setHeaderState() {
    setHeader(HeaderMenuState::Empty, HeaderRightState::ShowGems);
}
