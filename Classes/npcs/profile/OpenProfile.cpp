/*
 * Looks the open profile up on each call and derives the id and the state from it, so nothing goes
 * stale when another profile opens.
 */
#include "npcs/profile/OpenProfile.h"

#include "engine/core/Log.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "texting/chats/ChatController.h"

namespace openProfile {

const NPCProfile& npc() {
    const NPCProfile* profile = ChatController::get().getCurrentNPCMenuProfile();
    // A reference cannot stand for "none", so a missing profile is fatal.
    if (!profile) engine::logFatal("No NPC's profile is open");
    return *profile;
}

int npcId() {
    return npc().profileId;
}

NPCState* state() {
    return NPCState::get(npcId());
}

}  // namespace openProfile
