/*
 * Builds the popup from its plist and, on entering the scene, strikes out the original price and
 * starts the countdown.
 */
#include "store/first_purchase/StarterPackPopup.h"

#include "Base/animation/AnimationController.h"
#include "engine/text/Label.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"

using namespace engine;

StarterPackPopup* StarterPackPopup::create(const FirstPurchaseOfferProfile& profile, Callback onPurchased) {
    return createObjectFunction<StarterPackPopup>(profile, std::move(onPurchased));
}

bool StarterPackPopup::init(const FirstPurchaseOfferProfile& profile, Callback onPurchased) {
    return initOffer("StarterPackPopup.plist", profile, std::move(onPurchased));
}

void StarterPackPopup::onEnter() {
    FirstPurchasePopup::onEnter();
    node<Label>("originalPriceLabel").enableStrikethrough();
    // The time left is asked of the controller through a callback, not captured as a number. The
    // second callback closes the popup through closeUnlessBuying.
    AnimationController::scheduleTimer(
        node<Label>("countdownLabel"), [] { return FirstPurchaseOfferController::get().getTimeUntilEnd(); },
        [this] { closeUnlessBuying(); });
}
