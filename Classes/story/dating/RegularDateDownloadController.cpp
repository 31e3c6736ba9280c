/*
 * Adds story-specific items to a chapter download. The NPC id is stored before the base class
 * starts, steers the item list while the download lasts, and is cleared before the base class
 * handles the end.
 */
#include "story/dating/RegularDateDownloadController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationProfile.h"

void RegularDateDownloadController::startConversationDownloading(int conversationId, int npcId, int index) {
    npcId_ = npcId;
    BaseDatingDownloadController::startConversationDownloading(conversationId, index);
}

void RegularDateDownloadController::fillAllRequiredItemsForDate(std::set<int>& items) const {
    const NPCProfile* npc = npcId_ ? GameProfile::get().getNPCWithId(*npcId_) : nullptr;
    if (!npc) return;
    int chapter = conversationIndex_;
    if (const NPCState* state = NPCState::get(*npcId_)) {
        items.merge(state->getLook()->getAllItems());
        // The further of the requested and saved chapters counts: with 2 requested and 4 saved,
        // chapter 5 is looked up, and nothing is added if the NPC has just five conversations.
        chapter = std::max(chapter, state->getConversationIndex());
    }
    const int following = chapter + 1;
    if (following < 0 || following >= npc->getConversationsSize()) return;
    const int nextId = npc->conversations[following];
    if (GameProfile::get().getProfile(nextId, tables::kConversations)) items.insert(nextId);
}

void RegularDateDownloadController::onDownloadFinished(bool success) {
    npcId_.reset();
    BaseDatingDownloadController::onDownloadFinished(success);
}
