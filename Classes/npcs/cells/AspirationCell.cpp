/*
 * Draws an aspiration's picture once it is discovered and turns a tap into an offer or a
 * description, depending on its stage. Confirming an offer starts a purchase whose success closes
 * the popup, queues a reward menu and marks the cell seen. The love points and the new picture
 * wait until that reward menu closes. The purchase callbacks hold weak references to the screens
 * and copies of the plain values, so they can finish after the cell has gone.
 */
#include "npcs/cells/AspirationCell.h"

#include "Base/hud/HudLayer.h"
#include "engine/render/Sprite.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/AspirationProfile.h"
#include "npcs/rewards/AspirationRewardMenu.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/popups/AspirationUnlockPopup.h"
#include "store/purchase/QuickPurchaseMenuLocation.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/dating/StoryReadingController.h"

using namespace engine;

namespace {

// Null when the cell has been destroyed or is off the scene. The cast is unchecked, so the
// reference passed in must have been made from an AspirationCell.
AspirationCell* cellOf(const WeakScreen& screen) {
    return screen && screen->isRunning() ? static_cast<AspirationCell*>(screen.get()) : nullptr;
}

}  // namespace

AspirationCell* AspirationCell::create(const AspirationProfile& aspiration, bool seen) {
    return createObjectFunction<AspirationCell>(aspiration, seen);
}

bool AspirationCell::init(const AspirationProfile& aspiration, bool seen) {
    // Must be set before initCell, which draws the cell and so reaches setNodeAppearance, where
    // this pointer is read.
    aspiration_ = &aspiration;
    return initCell("AspirationCell.plist", aspiration, seen);
}

void AspirationCell::setNodeAppearance() {
    if (aspiration_->getStage() == CollectibleStage::Undiscovered) return;
    node<Sprite>("aspirationImage").setTexture(aspiration_->getImageName());
}

void AspirationCell::aspirationClicked() {
    const CollectibleStage stage = aspiration_->getStage();
    AspirationUnlockPopup* popup = stage == CollectibleStage::Discovered ? createOffer()
                                   : stage == CollectibleStage::Bought   ? createDescription()
                                                                         : nullptr;
    // Nothing opens for an aspiration in any other stage, such as an undiscovered one, or when the
    // popup could not be created.
    if (!popup) return;
    popup->outsideTouchExits = true;
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);

    constexpr int kNone = AnalyticsController::kNone;
    AnalyticsController::popupShown("Buy Gallery Item", "Aspiration", {}, aspiration_->getPriceGems(), {}, kNone, kNone,
                                    &openProfile::npc());
}

AspirationUnlockPopup* AspirationCell::createOffer() {
    const int price = aspiration_->getPriceGems();
    LocalizedText button = LocalizedText::createAndTranslate("UNLOCK");
    // A free aspiration keeps the bare word on its button and skips showPrice below.
    if (price > 0) button = LocalizedText::createFromInteger(price, button.text + " ");
    auto* popup = AspirationUnlockPopup::create(
        Sprite::create(aspiration_->getImageName()), LocalizedText::createAndTranslate("Unlock Aspiration?"),
        LocalizedText::createAndTranslate("Love meter and profile completion will increase!"), button);
    if (!popup) return nullptr;
    // The NPC's id is read now and carried along, so the purchase stays with this NPC even if
    // another profile is opened before it completes.
    popup->confirmCallback = [aspiration = aspiration_, npcId = openProfile::npcId(), cell = WeakScreen(this), popup] {
        purchase(*aspiration, npcId, cell, popup);
    };
    if (price > 0) popup->showPrice();
    return popup;
}

AspirationUnlockPopup* AspirationCell::createDescription() const {
    auto* popup = AspirationUnlockPopup::create(
        Sprite::create(aspiration_->getImageName()), LocalizedText::createWithoutTranslating(aspiration_->getName()),
        aspiration_->getDescription(openProfile::npcId()), LocalizedText::createAndTranslate("Ok"));
    if (popup) popup->confirmCallback = [popup] { popup->exitMenu(); };
    return popup;
}

void AspirationCell::purchase(const AspirationProfile& aspiration, int npcId, const WeakScreen& cell,
                              const WeakScreen& popup) {
    // The points are copied out and added whether or not the cell survives; the redraw alone
    // depends on the cell.
    const auto onClosed = [points = aspiration.lovePoints, cell] {
        StoryReadingController::get().addLoveInterestPoints(static_cast<float>(points), true);
        if (AspirationCell* shown = cellOf(cell)) shown->setNodeAppearance();
    };
    const auto onSuccess = [id = aspiration.profileId, npcId, cell, popup, onClosed] {
        if (popup && popup->isRunning()) popup->exitMenu();
        HudLayer::get().showCollectPopup(AspirationRewardMenu::create(id, npcId, onClosed, /*inChapter=*/false),
                                         Show::Queued);
        if (AspirationCell* shown = cellOf(cell)) shown->markSeen();
    };
    const int price = aspiration.getPriceGems();
    // The same price goes in as regular and discounted, so aspirations sell without a discount.
    // Love points are switched off here because onClosed adds them.
    PurchaseUtilities::purchaseCollectible(RewardType::None, price, price, "Gallery", aspiration, npcId, onSuccess, {},
                                           /*noLovePoints=*/true, QuickPurchaseMenuLocation::Middle);
}
