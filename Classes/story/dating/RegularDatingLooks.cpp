// What the player and the characters wear in a chapter.

#include "Base/events/ProgressEvents.h"
#include "Base/server/QRSTime.h"
#include "avatar/closet/LookIdWithReward.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/requests/QRSRegularStory.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/PlayerState.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"

namespace {

// Turns the kCurrentLook marker into a real profile id for setPlayerLook. Only outfits and
// hairstyles have one here, so any other type gives 0.
int playersOwn(ChangeLookType type) {
    if (type == ChangeLookType::Outfit) return PlayerState::get().outfitProfileId;
    return type == ChangeLookType::Hairstyle ? PlayerState::get().hairstyleProfileId : 0;
}

}  // namespace

PlayerLook* RegularDatingController::getNPCLook() const {
    const NPCState* npc = getActiveNPCState();
    return npc ? npc->getLook() : nullptr;
}

// Looks in three places and takes the first hit: an NPCState with this profile id, then what the
// active conversation has the character wearing, then the look of the profile itself. Without an
// active conversation the second step is skipped.
PlayerLook* RegularDatingController::getCharacterLook(const CharacterProfile& character) const {
    if (const NPCState* match = NPCState::get(character.profileId)) return match->getLook();
    ConversationState* conversation = getActiveConversationState();
    PlayerLook* worn = conversation ? conversation->getCharacterLook(character.profileId) : nullptr;
    return worn ? worn : character.getLook();
}

// The conversation state gets the look, while the server gets only the outfit's profile id. With
// no active conversation, nothing is stored or sent.
void RegularDatingController::setCharacterClothes(int characterId, const CharacterOutfitProfile& outfit) {
    ConversationState* conversation = getActiveConversationState();
    if (!conversation) return;
    conversation->setCharacterClothes(characterId, *outfit.getLook());
    QRSRegularStory::get().characterOutfitChanged(getReadingStoryId(), conversation->conversationId, characterId,
                                                  outfit.profileId);
}

void RegularDatingController::setCharacterSkin(int characterId, const PlayerLook& skin) {
    ConversationState* conversation = getActiveConversationState();
    if (!conversation) return;
    conversation->setCharacterSkin(characterId, skin);
    // A skin comes without a profile id, so the look itself goes into the request.
    QRSRegularStory::get().characterLookChanged(getReadingStoryId(), conversation->conversationId, characterId, &skin);
}

std::vector<LookIdWithReward> RegularDatingController::getLooksForCloset(ChangeLookType type,
                                                                         std::vector<LookIdWithReward> offered) const {
    // A default entry goes in front of the hairstyles, so three offered ones make a list of four.
    // The list is taken by value, which leaves the caller's own as it was.
    if (type == ChangeLookType::Hairstyle) offered.insert(offered.begin(), LookIdWithReward{});
    return offered;
}

// Writes into the look it is given and returns that same object, so pass a copy of anything that
// must stay unchanged. With no active NPC, or no look stored for the player there, it comes back
// as it was.
PlayerLook* RegularDatingController::setAndGetPlayerLook(PlayerLook& look, bool includeHair) const {
    const NPCState* npc = getActiveNPCState();
    if (const PlayerLook* worn = npc ? npc->getPlayerLook() : nullptr) {
        look.setNonEmptyClothesFrom(*worn);
        if (includeHair) look.setNonEmptyHairFrom(*worn);
    }
    return &look;
}

void RegularDatingController::setPlayerLook(ChangeLookType type, int lookId, bool sendToServer) {
    NPCState* npc = getActiveNPCState();
    if (!npc) return;
    // The state gets a resolved id and the request below the raw one. If the player's own outfit
    // is 12 and she keeps it, 12 is stored but kCurrentLook is sent.
    npc->setPlayerLook(type, lookId == LookIdWithReward::kCurrentLook ? playersOwn(type) : lookId);
    if (sendToServer) QRSRegularStory::get().playerLookChanged(type, lookId, npc->getNPCId());
}

void RegularDatingController::playerLookChosen(ChangeLookType type, int lookId, int fixedPrice, int price,
                                               int lovePoints) {
    const NPCState* npc = getActiveNPCState();
    if (!npc) return;
    // The request at the end already names the look, so setPlayerLook must not send one of its
    // own.
    setPlayerLook(type, lookId, /*sendToServer=*/false);
    if (lovePoints != 0) addLoveInterestPoints(lovePoints, /*announce=*/true);
    QRSRegularStory::get().playerLookChosen(QRSTime::currentTimeServer(), type, lookId, lovePoints, npc->getNPCId(),
                                            fixedPrice, price, npc->getConversationId());
}

// Bought looks are kept by id alone, so the type plays no part in the answer. Without an active
// NPC nothing counts as bought.
bool RegularDatingController::isLookBought(ChangeLookType, int lookId) const {
    const NPCState* npc = getActiveNPCState();
    return npc && npc->getBoughtItems().contains(lookId);
}

void RegularDatingController::premiumLookPurchased(int, int price, ChangeLookType type, int lookId, bool, bool free) {
    NPCState* npc = getActiveNPCState();
    if (!npc) return;
    // A free look adds nothing to the gems spent, but it is still recorded as bought and reported
    // with its price.
    if (!free) npc->addGemsSpent(price);
    npc->addToBoughtItems(lookId);
    // Only outfits raise these events. Other types are recorded and reported without them.
    if (type == ChangeLookType::Outfit) {
        sendEventNotification("premiumDateOutfitPurchased");
        sendEventNotification(kNotificationPremiumContentBought);
    }
    QRSRegularStory::get().premiumLookPurchasedInConversation(QRSTime::currentTimeServer(), npc->getNPCId(), type,
                                                              lookId, price);
}

void RegularDatingController::sendPremiumLookInsufficientCurrency(int fixedPrice, int price, ChangeLookType type,
                                                                  int lookId, bool) {
    // The event needs an NPC id, so nothing is logged when no NPC is being read.
    if (const auto npcId = getReadingNPCId()) {
        AnalyticsController::insufficientCurrency(
            "NPC", fixedPrice, price, PlayerLook::getAnalyticDateNameForLookType(type), *npcId, std::to_string(lookId));
    }
}
