/*
 * Dresses a copy of an NPC's look in a chosen outfit and can hand the result to a conversation
 * state.
 */
#include "story/dating_common/DateCouple.h"

#include "Base/content/GameProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "story/conversation/ConversationState.h"

PlayerLook* dressedNPCLook(int npcId, int npcOutfitId) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc) return nullptr;
    PlayerLook* look = npc->getLookCopy();
    // An id of 0 or less, a missing record and a record without a look all end the same way: the
    // copy keeps its own clothes.
    const auto* outfit =
        npcOutfitId > 0 ? GameProfile::get().getProfile(npcOutfitId, tables::kCharacterOutfits) : nullptr;
    if (const PlayerLook* clothes = outfit ? outfit->getLook() : nullptr) look->setClothesKeepSlotsFrom(*clothes);
    return look;
}

void dressNPCInNewState(ConversationState& state, int npcId, int npcOutfitId) {
    // An unknown NPC leaves the state untouched.
    if (PlayerLook* look = dressedNPCLook(npcId, npcOutfitId)) state.setCharacterLook(npcId, look);
}
