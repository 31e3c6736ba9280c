/*
 * Holds what the gallery's cells share: setup, the seen dot, the price display and the purchase.
 * Subclasses call initCell, which stores the collectible and then draws through their overrides. A
 * purchase raises a flag on the conversation controller that marks a love points animation as
 * running; it is lowered on failure, or on success when there is no heart to fly. If the cell is
 * still on screen, the heart is sent before the subclass redraws itself.
 */
#include "npcs/cells/BaseCollectibleCell.h"

#include "Base/layout/WeakScreen.h"
#include "Base/touch/Haptics.h"
#include "engine/scene/MenuItemImage.h"
#include "npcs/cells/CollectiblePrice.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/CollectibleProfile.h"
#include "npcs/state/NPCState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/purchase/QuickPurchaseMenuLocation.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationController.h"
#include "story/meters/LovePointsAnimatedIcon.h"

using namespace engine;

namespace {

constexpr std::string_view kSeenTimer = "timerFinished";
constexpr float kTimeUntilSeen = 2;

void holdLovePointsForHeart(bool hold) {
    ConversationController::get().lovePointsAnimationRunning = hold;
}

}  // namespace

bool BaseCollectibleCell::initCell(std::string_view layoutFile, const CollectibleProfile& collectible, bool seen) {
    if (!initScreen(layoutFile)) return false;
    // The virtual drawing calls below read these fields. A subclass must likewise set its own
    // record before calling initCell.
    collectible_ = &collectible;
    seen_ = seen;
    acceptTouches = false;
    setIgnoreAnchorPointForPosition(false);
    setAppearance();
    // A cell without a gift type shows no offer that follows the frenzy, so it doesn't listen for
    // its refresh.
    if (getRewardType() != RewardType::None)
        addObserver(kNotificationFrenzyUIRefresh, &BaseCollectibleCell::setPayNodeAppearance);
    return true;
}

void BaseCollectibleCell::setAppearance() {
    setContentSize(rootNode().getContentSize());
    setNodeAppearance();
    setNotificatorAppearance();
}

bool BaseCollectibleCell::isSeenTimerRunning() const {
    return isScheduled(kSeenTimer);
}

void BaseCollectibleCell::startSeenTimer() {
    scheduleOnce(kSeenTimer, kTimeUntilSeen, [this] { timerFinished(); });
}

void BaseCollectibleCell::stopSeenTimer() {
    unschedule(kSeenTimer);
}

// Unlike markSeen, which changes this cell alone, this also reports the collectible to the NPC's
// state, if there is one.
void BaseCollectibleCell::timerFinished() {
    markSeen();
    if (NPCState* state = openProfile::state()) state->collectibleSeen(collectible_->profileId);
}

void BaseCollectibleCell::markSeen() {
    seen_ = true;
    setNotificatorAppearance();
}

void BaseCollectibleCell::setNotificatorAppearance() {
    node("notificator").setVisible(!seen_);
}

void BaseCollectibleCell::showOffer(int lovePointsVariant) {
    setPayNodeAppearance();
    setLovePointAppearance(lovePointsVariant);
}

void BaseCollectibleCell::setPayNodeAppearance() {
    const CollectiblePrice price(*collectible_, getRewardType(), openProfile::npcId());
    price.show(*getQelManager(), {});
    // This also runs on each frenzy refresh. The button's images change for gem prices alone, as a
    // free or ticket offer has no discount to advertise.
    if (price.payment != CollectiblePrice::Payment::Gems) return;
    FrenzyOfferController::setBuyButton(node<MenuItemImage>("buyButton"), "btn_npc_menu_primary_frenzy",
                                        "btn_npc_menu_primary", price.showsDiscount);
}

void BaseCollectibleCell::setLovePointAppearance(int variant) {
    Node& holder = node("lovePointsNode");
    const int points = collectible_->lovePoints;
    // The heart is added once and kept on later redraws, so a second call doesn't stack another.
    // With zero points the holder is hidden.
    if (points > 0 && holder.getChildren().empty()) {
        holder.addChild(LovePointsAnimatedIcon::create(static_cast<LovePointsAnimatedIcon::Variant>(variant), points));
    }
    holder.setVisible(points > 0);
}

void BaseCollectibleCell::buy() {
    const int npcId = openProfile::npcId();
    // A player who first has to buy gems may have left the tab by the time the purchase goes through.
    const auto onSuccess = [screen = WeakScreen(this)] {
        auto* cell = static_cast<BaseCollectibleCell*>(screen.get());
        // Nobody is left to animate the points, so the flag has to be lowered here.
        if (!cell || !cell->isRunning()) return holdLovePointsForHeart(false);
        // When a heart does fly, the flag stays raised for the length of its animation.
        if (!cell->sendHeartToAvatar()) holdLovePointsForHeart(false);
        cell->onBought();
    };
    // Raised before the purchase starts, so that a callback run inside the call below can lower it
    // without being overruled afterwards.
    holdLovePointsForHeart(true);
    PurchaseUtilities::purchaseCollectible(
        getRewardType(), collectible_->getPriceGems(), collectible_->getDiscountedPriceGems(npcId), "Gallery",
        *collectible_, npcId, onSuccess, [] { holdLovePointsForHeart(false); }, /*noLovePoints=*/false,
        QuickPurchaseMenuLocation::Middle);
    triggerHapticFeedbackForEvent("onSelectedPremiumMedia");
}

bool BaseCollectibleCell::sendHeartToAvatar() {
    auto* heart =
        static_cast<LovePointsAnimatedIcon*>(node("lovePointsNode").getChildByTag(LovePointsAnimatedIcon::kTag));
    if (heart) heart->collectAnimationFromNPCProfileMenu();
    return heart != nullptr;
}
