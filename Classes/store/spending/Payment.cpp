/*
 * Takes gem prices from the player, or from a held gift, and offers gems when the price cannot be
 * paid yet. A purchase of those gems calls back into buyIfPossible, which checks everything
 * afresh, so one request may go round several times and report failure each time.
 */
#include "store/spending/Payment.h"

#include "Base/events/ProgressEvents.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/values/ValueAccessors.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/offers/OffersController.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/InAppSegmentationController.h"

namespace {

void pay(float price, const Payment& payment) {
    // Fractions are dropped: a price of 9.5 takes 9 gems.
    const int gems = static_cast<int>(price);
    PlayerState::get().spendPlayerGems(gems);
    if (gems > 0) sendEventNotification("currencySpent", gems, "gems");
    if (price > 0) AppsFlyerController::logCurrencySpent(gems);
    if (payment.onSuccess) payment.onSuccess();
    if (!payment.sound.empty()) WwiseWrapper::get().playUISoundEffect(payment.sound);
}

void offerGems(float price, const Payment& payment, bool frenzyFirst) {
    // Copies the price and the payment, since the caller's own are gone by the time gems have been
    // bought.
    const auto retry = [price, payment] { buyIfPossible(price, payment); };
    if (payment.onFailure) payment.onFailure();

    // Zero or negative when the Frenzy steps in before a player who could pay: a price of 20
    // against 50 gems gives -30. That skips the shop and goes on to the popup.
    const float missing = price - static_cast<float>(PlayerState::get().getPlayerGems());
    if (missing > 0) {
        AppsFlyerController::logNotEnoughResources(static_cast<int>(price));
        if (boolForKey(getStoreParameters(), "showMenu")) {
            return HudHeader::get().showInAppMenu(retry, {}, "Insufficient Resources");
        }
    }

    const InAppSegmentProfile* segment = InAppSegmentationController::get().getUserInAppSegment();
    OffersController::get().showQuickPurchasePopup({.offerId = segment ? segment->quickPurchaseOfferId : 0,
                                                    .missingGems = missing,
                                                    .onSuccess = retry,
                                                    .node = payment.node,
                                                    .location = payment.location},
                                                   frenzyFirst);
}

}  // namespace

void buyIfPossible(float price, const Payment& payment) {
    const bool frenzyFirst = payment.frenzyCheck && FrenzyOfferController::get().shouldShowFirstTimeQuickPurchase();
    const bool affordable = price <= static_cast<float>(PlayerState::get().getPlayerGems());
    if (affordable && !frenzyFirst) return pay(price, payment);
    offerGems(price, payment, frenzyFirst);
}

void tryGift(RewardType gift, int price, const Payment& payment) {
    PlayerState& player = PlayerState::get();
    if (price <= 0 || !player.isGiftByTypeAvailable(gift)) return buyIfPossible(static_cast<float>(price), payment);
    // The gift bypasses pay, so no gems are logged as spent and no sound is played.
    player.spendGiftByType(gift, 1);
    if (payment.onSuccess) payment.onSuccess();
}
