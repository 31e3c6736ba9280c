/*
 * Fills one layout in two ways, for a match or for a package of gems, and hides the nodes of the
 * other. init() looks up the NPC's offer and reads the kind of sale into awardsGems_, which the
 * later methods follow. The buy buttons have no handler here: the product id is put on the one in
 * use, and the base class is given a callback for success. The goods themselves are granted in
 * PremiumOfferProfile::onPurchaseCompleted(), while this screen shows the result and closes.
 */
#include "npcs/premium/BuyPremiumNPCMenu.h"

#include "Base/content/GameProfile.h"
#include "Base/hud/MainLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "avatar/traits/TraitController.h"
#include "avatar/traits/TraitProfile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "matching/deck/MatchController.h"
#include "npcs/premium/PremiumOfferProfile.h"
#include "npcs/profile/TraitSlots.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

BuyPremiumNPCMenu* BuyPremiumNPCMenu::create(const NPCProfile& npc) {
    return createObjectFunction<BuyPremiumNPCMenu>(npc);
}

bool BuyPremiumNPCMenu::init(const NPCProfile& npc) {
    // Only the address is kept, so the profile must outlive the menu.
    npc_ = &npc;
    offer_ =
        GameProfile::get().getProfile(MatchController::get().getPremiumProfileIdForNpc(npc), tables::kPremiumOffers);
    // The offer is checked first, so an NPC without one loads no layout. setAppearance() needs
    // both, as it dereferences offer_ and looks up nodes.
    if (!offer_ || !initScreen("BuyPremiumNPCMenu.plist", {.size = MainLayer::popupFullScreenSize()})) return false;
    awardsGems_ = offer_->isAwardingGems();
    shownAsPopup = true;
    successCallback = [this] { purchaseSucceeded(); };
    setAppearance();
    return true;
}

Handler BuyPremiumNPCMenu::getHandleForSelector(std::string_view name) {
    return select(
        name,
        {{"traitClicked", &BuyPremiumNPCMenu::traitClicked}, {"backToMatching", &BuyPremiumNPCMenu::backToMatching}},
        InAppMenuHandler::getHandleForSelector(name));
}

void BuyPremiumNPCMenu::setAppearance() {
    for (const char* name : {"npcImage", "traitsBackNode", "npcFrontNode"}) node(name).setVisible(!awardsGems_);
    for (const char* name : {"gemsBackground", "gemsFrontNode"}) node(name).setVisible(awardsGems_);

    if (awardsGems_) {
        setLabel("gemsAmount", LocalizedText::createFromInteger(offer_->gain));
        node<Sprite>("gemsPackageImage").setTexture(offer_->thumbName);
    } else {
        setLabel("npcName", npc_->name);
        node<Sprite>("npcImage").setTexture(npc_->getProfilePictureFileName());
        updateTraitsNode();
    }
    node(awardsGems_ ? "gemsBuyButton" : "npcBuyButton").setProperty(kProductId, offer_->getProductId());

    const float margin = IosFunctions::getMaxSafeAreaMargin();
    // The strip is as tall as the safe-area margin: a margin of 34 gives a height of 34, and zero
    // hides it.
    node("whiteBackground").setVisible(margin > 0);
    setContentHeight(node("whiteBackground"), margin);
}

void BuyPremiumNPCMenu::updateTraitsNode() {
    const float width = node("traitsBackNode").getContentSize().width;
    for (int slot = 0; slot < kTraitSlotCount; ++slot) {
        const TraitProfile* trait = getTraitInSlot(*npc_, slot);
        if (trait) showTraitInSlot(*this, slot, *trait, /*disabledVariant=*/true);

        for (const char* format : {"trait_%d", "traitBack_%d"}) {
            Node& part = node(format, slot);
            part.setVisible(trait != nullptr);
            // With fewer traits than slots, the parts line up at the height of slot 1. The loop
            // never changes that slot's own height, so it can be read on each pass.
            if (std::ssize(npc_->traits) < kTraitSlotCount) part.setPositionY(node(format, 1).getPositionY());
            centerTraitSlot(part, slot, *npc_, width);
        }
    }
}

void BuyPremiumNPCMenu::refreshInAppPrices() {
    // The text is translated with the placeholder still in it, so translations must keep
    // "[price]". In English, a price of $4.99 gives "Match for $4.99".
    const auto text = LocalizedText::createAndTranslate(awardsGems_ ? "Buy for [price]" : "Match for [price]");
    setLabel(awardsGems_ ? "gemsBuyLabel" : "npcBuyLabel", text.with("[price]", offer_->getDisplayPrice()));
}

void BuyPremiumNPCMenu::purchaseSucceeded() {
    // After a gem purchase there is no match to show, so the menu just closes.
    if (!awardsGems_) MatchController::get().showMatchedScreen(*npc_);
    exitMenu();
}

void BuyPremiumNPCMenu::traitClicked(MenuItem& button) {
    // The button's tag is the slot number. A slot without a trait gives null and opens nothing.
    if (const TraitProfile* trait = getTraitInSlot(*npc_, button.getTag())) {
        TraitController::openTraitInfoPopup(trait->profileId, "PremiumNpcCard", npc_->profileId);
    }
}

void BuyPremiumNPCMenu::backToMatching() {
    AnalyticsController::buttonClicked("Back to matching", {}, {}, npc_);
    exitMenu();
}
