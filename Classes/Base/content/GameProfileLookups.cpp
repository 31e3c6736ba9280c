/*
 * Answers typed questions about the loaded tables. Searches by id go through getProfile and give
 * null for a missing record, except getLookForId, which falls back to a default look. Searches by
 * store product scan a table in order; for offers they compare the product attached to the offer,
 * so an offer without one is never found.
 */
#include <fmt/printf.h>

#include "Base/content/GameProfile.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterSkinProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/premium/PremiumOfferProfile.h"
#include "npcs/records/NPCProfile.h"
#include "platform/bridge/IosFunctions.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppProductProfile.h"

using namespace tables;

namespace {

// Works for each offer class that has an inAppProduct. Where several offers share a product, the
// first in the table's order wins.
template <class Offer>
Offer* firstOfferOf(std::string_view productId, const std::vector<Offer*>& offers) {
    for (Offer* offer : offers) {
        if (offer->inAppProduct && offer->inAppProduct->productId == productId) return offer;
    }
    return nullptr;
}

}  // namespace

NPCProfile* GameProfile::getNPCWithId(int id) const {
    // The table constant carries the record's class, so the template overload of getProfile picks
    // the cast, and no caller can name the wrong one.
    return getProfile(id, kNPCs);
}

NPCProfile* GameProfile::getAICharacterWithId(int id) const {
    return getProfile(id, kAICharacters);
}

NPCProfile* GameProfile::getRegularOrAINPCWithId(int id) const {
    // The regular table has priority: if both hold id 12, the AI character with that id is not
    // reachable through this method.
    NPCProfile* npc = getNPCWithId(id);
    return npc ? npc : getAICharacterWithId(id);
}

CharacterProfile* GameProfile::getCharacterWithId(int id) const {
    return getProfile(id, kCharacters);
}

CharacterProfile* GameProfile::getNPCOrCharacterWithId(int id) const {
    // As above, an NPC hides a character with the same id. The NPC is returned as its base class.
    NPCProfile* npc = getNPCWithId(id);
    return npc ? npc : getCharacterWithId(id);
}

CharacterLookProfile* GameProfile::getCharacterSkinWithId(int id) const {
    return getProfile(id, kCharacterSkins);
}

CharacterLookProfile* GameProfile::getCharacterHairstylesWithId(int id) const {
    return getProfile(id, kCharacterHairstyles);
}

CharacterLookProfile* GameProfile::getCharacterOutfitWithId(int id) const {
    return getProfile(id, kCharacterOutfits);
}

CharacterLookProfile* GameProfile::getCharacterBackgroundWithId(int id) const {
    return getProfile(id, kCharacterBackgrounds);
}

CharacterLookProfile* GameProfile::getLookProfileForId(ChangeLookType type, int id) const {
    switch (type) {
        case ChangeLookType::Hairstyle: return getCharacterHairstylesWithId(id);
        case ChangeLookType::Outfit: return getCharacterOutfitWithId(id);
        case ChangeLookType::Background: return getCharacterBackgroundWithId(id);
    }
    // Reached only by a value outside the listed enumerators, such as one cast from a number.
    return nullptr;
}

CharacterLookProfile* GameProfile::getLookProfileForIdForAvatar(ChangeAvatarType type, int id) const {
    switch (type) {
        case ChangeAvatarType::Skin: return getCharacterSkinWithId(id);
        case ChangeAvatarType::Hairstyle: return getCharacterHairstylesWithId(id);
        case ChangeAvatarType::Outfit: return getCharacterOutfitWithId(id);
        case ChangeAvatarType::Background: return getCharacterBackgroundWithId(id);
    }
    return nullptr;
}

PlayerLook* GameProfile::getLookForId(ChangeLookType type, int id) const {
    // A background is turned away before any lookup, so it takes the logged fallback below even
    // when its record exists.
    const CharacterLookProfile* item = type == ChangeLookType::Background ? nullptr : getLookProfileForId(type, id);
    if (item) return item->getLook();

    IosFunctions::setCustomCrashlyticsLog(fmt::sprintf("missing look profile %d", id));
    // The fallback is the female skeleton's look whatever type was asked for, so callers cannot
    // tell a missing item from the result.
    return PlayerLook::getDefaultLook(PlayerLook::kFemaleSkeleton);
}

InAppProductProfile* GameProfile::getInAppProductWithProductId(std::string_view productId) const {
    // This overload of getProfiles builds a new vector of pointers on each call, so fetch the list
    // once instead of calling this in a loop.
    for (InAppProductProfile* product : getProfiles(kInAppProducts)) {
        if (product->productId == productId) return product;
    }
    return nullptr;
}

BasicGemsOfferProfile* GameProfile::getBasicGemsOfferProfileWithProductId(std::string_view productId) const {
    return firstOfferOf(productId, getProfiles(kBasicGemsOffers));
}

PremiumOfferProfile* GameProfile::getPremiumOfferProfileWithProductId(std::string_view productId) const {
    return firstOfferOf(productId, getProfiles(kPremiumOffers));
}

// Records are new objects after a table is unloaded and loaded again, and an earlier call here has
// not touched those.
void GameProfile::connectOffersWithInAppProducts() {
    for (BaseOfferProfile* offer : getProfiles(kBasicGemsOffers)) offer->loadInAppProductProfile();
    for (BaseOfferProfile* offer : getProfiles(kPremiumOffers)) offer->loadInAppProductProfile();
}
