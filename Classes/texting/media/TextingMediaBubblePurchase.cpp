// A locked medium's price, its purchase and the love points that come with it.

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/nodes/ButtonImages.h"
#include "Base/touch/Haptics.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/text/Label.h"
#include "npcs/cells/CollectiblePrice.h"
#include "npcs/records/CollectibleProfile.h"
#include "npcs/state/NPCState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "texting/media/TextingMediaBubble.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

/// While a heart is on its way to the love meter, the meter waits for it before it shows the gain.
void expectFlyingHeart(bool expected) {
    // Raised by purchase() before the result is known. It comes down again when the payment fails,
    // or when releaseHeartIcon() finds no heart that will fly.
    ConversationController::get().lovePointsAnimationRunning = expected;
}

}  // namespace

// A locked bubble with love points gets a new heart icon on each call, so this is for the first
// showing. When only the price may have changed, setPayNodeAppearance() can be repeated by itself,
// as onPurchased() does.
void TextingMediaBubble::setUnlockNodeAppearance(bool animated) {
    node("unlockNode").setVisible(locked_);
    if (!locked_) return;
    setPayNodeAppearance();

    using Variant = LovePointsAnimatedIcon::Variant;
    const int points = collectible_->lovePoints;
    Node& holder = node("lovePointsNode");
    holder.setVisible(points > 0);
    if (points <= 0) return;
    const bool voice = GameProfile::get().getProfile(collectible_->profileId, tables::kAudios.name) != nullptr;
    const Variant variant = voice ? Variant::AudioBubble : Variant::MediaBubble;
    // If the files arrive after the entrance has passed the unlock button, nothing is left to
    // reveal a hidden heart, so it then starts visible even with `animated`.
    holder.addChild(LovePointsAnimatedIcon::create(variant, points, /*collectOnAppear=*/false,
                                                   /*startHidden=*/animated && !entered_));
}

void TextingMediaBubble::setPayNodeAppearance() {
    using Payment = CollectiblePrice::Payment;
    if (!locked_) return;

    // Worked out anew on every call, since the tickets left and the discount may have changed. A
    // bubble that offered a ticket before can turn to gems here, and then brings up the gem
    // balance as well.
    const CollectiblePrice price(*collectible_, ticket_, getNPCId());
    price.show(*getQelManager(), {.ticketLabel = "tapToUnlockLabel"});
    node("unlockLabel").setVisible(price.payment != Payment::Ticket);

    auto& button = node<MenuItemImage>("unlockButton");
    if (price.payment == Payment::Ticket) {
        setNormalAndSelectedImageByName(button, "texting_unlock_free_btn.webp",
                                        "texting_unlock_free_btn_selected.webp");
    } else if (price.payment == Payment::Gems) {
        HudHeader::get().showGems(/*animated=*/true);
        FrenzyOfferController::setBuyButton(button, "texting_unlock_btn_frenzy", "texting_content_buy_btn",
                                            price.showsDiscount);
        const Color4B ink = price.showsDiscount ? colors::kWhite : colors::kBlack;
        for (const auto* name : {"priceLabel", "unlockLabel"}) node<Label>(name).setTextColor(ink);
    }
}

void TextingMediaBubble::purchase() {
    const int npcId = getNPCId();
    // Raised before the purchase starts, so that a failure reported at once still has the last
    // word.
    expectFlyingHeart(true);
    // `onSuccess` is empty because the unveiling does not start here: onPurchased() does it, for
    // whichever bubble shows the collectible that was bought.
    PurchaseUtilities::purchaseCollectible(
        ticket_, collectible_->getPriceGems(), collectible_->getDiscountedPriceGems(npcId), "Storyline", *collectible_,
        npcId, /*onSuccess=*/{}, /*onFailure=*/[] { expectFlyingHeart(false); }, /*noLovePoints=*/false,
        QuickPurchaseMenuLocation::Middle);
    triggerHapticFeedbackForEvent("onSelectedPremiumMedia");
}

void TextingMediaBubble::onPurchased(int collectibleId) {
    // Another purchase may have used the last ticket.
    if (collectibleId != collectible_->profileId) return setPayNodeAppearance();

    removeObserver(kNotificationCollectibleBought);
    // Both must change before onMediaUnlocked(): a picture bubble reads `locked_` to choose
    // between the blurred and the sharp file, and isForSale() goes by `price_`.
    locked_ = false;
    price_ = 0;
    node("imageIcon").setVisible(false);
    // The button stays in sight while the menu fades out, and another tap must not buy again.
    node<MenuItem>("unlockButton").setEnabled(false);
    HudHeader::get().hideGems(/*animated=*/true);

    const Callback flyHeart = releaseHeartIcon();
    onMediaUnlocked();

    const ConversationState* state = ConversationController::get().getCurrentConversationState();
    if (state && state->activeOnboardingHintPlacement == OnboardingPlacement::kMedia) {
        OnboardingController::get().showPositiveFeedback(OnboardingPlacement::kMedia);
    }

    // The heart and the emoji wait 0.2 s. By then the unlock menu has wound up, and in a picture
    // bubble the sharp image begins to fade in.
    runAction(sequence(delay(kUnveilBeat), call(flyHeart), call([this] {
                           createEmoji();
                           prepareEmojiForAnimation();
                           animateEmojiAppear();
                       })));
}

// Null when the medium carries no love points, as no icon was added then.
LovePointsAnimatedIcon* TextingMediaBubble::findHeartIcon() const {
    return node("lovePointsNode").getChildByTag<LovePointsAnimatedIcon>(LovePointsAnimatedIcon::kTag);
}

QELLayer::Callback TextingMediaBubble::releaseHeartIcon() {
    auto& reader = StoryReadingController::get();
    const AutoManagedPtr<LovePointsAnimatedIcon> heart = findHeartIcon();

    // The gallery flies a heart of its own.
    if (HudLayer::get().getTopMenuType() == MenuType::NPCProfileMenuFull) {
        // The bubble's own heart goes, so that two are not seen. The meter is left waiting, for
        // the gallery's heart.
        if (heart) heart->removeFromParent();
        return {};
    }
    // With no heart to land, a meter left waiting would hold back its gain.
    if (!heart || !reader.isTextingMediaAwardingLovePoints()) {
        expectFlyingHeart(false);
        return {};
    }
    // The level is asked about now, not when the heart flies a beat later. The lambda takes its
    // own pointer to the heart for that delay. When the level rises, the pink hearts are left out.
    return [heart, levelRises = reader.willLevelUpIntimacy(collectible_->lovePoints)] {
        heart->collectAnimationFromTextingMenu();
        if (!levelRises) TextingMenu::createPinkHeartsParticles();
    };
}

// The whole takes one beat plus `duration`. A picture bubble passes two beats, so its menu shrinks
// to 0.8 in the first 0.2 s, then grows to 1.5 while fading, and is hidden at 0.6 s.
void TextingMediaBubble::dismissUnlockMenu(float duration) {
    constexpr float kWindUpScale = 0.8f;
    constexpr float kBurstScale = 1.5f;
    Node& menu = node("unlockMenuNode");
    menu.stopAllActions();
    menu.runAction(sequence(easeQuadraticInOut(scaleTo(kUnveilBeat, kWindUpScale)),
                            together(easeQuadraticInOut(scaleTo(duration, kBurstScale)), fadeOut(duration)), hide()));
}
