/*
 * Shows the Frenzy package's banner in two passes. Price, duration, percentage and seasonal art
 * are filled in once at init, while whatever depends on purchase and time is set again on each
 * entry and each Frenzy refresh notification. That second pass ends by starting the timer for the
 * side now showing. The event's state is read from FrenzyOfferController every time and not kept
 * here.
 */
#include "store/frenzy/ui/BaseFrenzyOfferBanner.h"

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/ButtonImages.h"
#include "Base/nodes/ShaderEffects.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/text/Label.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/frenzy/ui/FrenzySeasonalArt.h"
#include "store/products/BaseOfferProfile.h"

using namespace engine;

bool BaseFrenzyOfferBanner::init(bool overlay) {
    if (!QELLayer::init("FrenzyOfferBanner.plist", overlay)) return false;
    setIgnoreAnchorPointForPosition(false);
    acceptTouches = false;
    setAppearance();
    return true;
}

void BaseFrenzyOfferBanner::setAppearance() {
    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    // Without a package the price label and the button's product id stay as the layout left them.
    if (const BaseOfferProfile* package = frenzy.getOfferProfile()) {
        setLabel("priceOffer", package->getDisplayPrice());
        node("bannerButton").setProperty(kProductId, package->getProductId());
    }

    auto& duration = node<Label>("discountDurationLabel");
    std::string text = duration.getString();
    // A text such as "Lasts [hours] h" becomes "Lasts 24 h". Only the first placeholder is
    // replaced, and a text without one is kept.
    if (const auto at = text.find("[hours]"); at != std::string::npos) {
        text.replace(at, std::string_view("[hours]").size(), std::to_string(frenzy.getDiscountDurationHours()));
    }
    duration.setString(LocalizedText::createWithoutTranslating(std::move(text)));
    setLabel("percentLabel", LocalizedText::createFromInteger(frenzy.getDiscountPercent(), "", "%"));

    // An empty name keeps the layout's own art. The background's name decides for the titles and
    // the expired picture too.
    if (const std::string background = seasonalFrenzyArt("_frenzy_inapp_offer_background"); !background.empty()) {
        setNormalAndSelectedImageByName(node<MenuItemImage>("bannerButton"), background + ".webp",
                                        background + "_selected.webp");
        for (const char* title : {"offerTitleSmall", "offerTitleBig"}) {
            node<Sprite>(title).setTexture(seasonalFrenzyArt("_frenzy_title_text.webp"));
        }
        node<Sprite>("expiredIcon").setTexture(seasonalFrenzyArt("_frenzy_expired_text.webp"));
    }
}

void BaseFrenzyOfferBanner::onEnter() {
    InAppMenuHandler::onEnter();
    updateAppearance();
}

void BaseFrenzyOfferBanner::addObservers() {
    InAppMenuHandler::addObservers();
    addObserver(kNotificationFrenzyUIRefresh, &BaseFrenzyOfferBanner::updateAppearance);
}

void BaseFrenzyOfferBanner::updateAppearance() {
    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    const bool bought = frenzy.discountActivatedThisEvent();
    node("buyFrenzyNode").setVisible(!bought);
    node("frenzyBoughtNode").setVisible(bought);

    // Before the purchase, expired means that the event is over. Afterwards the discount decides
    // instead, as it can run on past the event's end, or finish before it.
    bool expired = frenzy.getTimeUntilEnd() <= 0;
    if (bought) {
        node("activeIcon").setVisible(frenzy.isDiscountActive());
        expired = !frenzy.isDiscountActive();
    }
    node("expiredIcon").setVisible(expired);
    node("buyButton").setVisible(!expired);

    auto& button = node<MenuItemImage>("bannerButton");
    button.setEnabled(!bought && !expired);
    // The flag is passed in both states, so a refresh can also take the grey away when a new event
    // begins.
    if (Node* image = button.getNormalImage()) toggleGrayscaleShader(*image, expired);
    toggleGrayscaleShader(node("offerTitleSmall"), expired);
    toggleGrayscaleShader(node("offerTitleBig"), expired);
    scheduleTimers();
}

void BaseFrenzyOfferBanner::scheduleTimers() {
    // After a purchase the countdown is to the discount's end, on the left label; before it, to
    // the event's end, on the right one. The refresh posted by startDiscount is what brings a
    // banner on screen from one to the other.
    if (FrenzyOfferController::get().discountActivatedThisEvent()) {
        AnimationController::scheduleTimer(node<Label>("leftTimerLabel"),
                                           [] { return FrenzyOfferController::get().getTimeUntilDiscountEnd(); });
    } else {
        AnimationController::scheduleTimer(node<Label>("rightTimerLabel"),
                                           [] { return FrenzyOfferController::get().getTimeUntilEnd(); });
    }
}
