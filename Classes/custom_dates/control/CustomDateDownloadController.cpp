/*
 * Adds to a date's download the looks of its NPC and its player, found by the two ids that were
 * kept when the download started.
 */
#include "custom_dates/control/CustomDateDownloadController.h"

#include "Base/content/GameProfile.h"
#include "custom_dates/model/CustomDateProfile.h"
#include "npcs/records/NPCProfile.h"

void CustomDateDownloadController::startConversationDownloading(int conversationId, int npcId, int dateId) {
    // Both ids are stored before the base class starts, since fillAllRequiredItemsForDate() reads
    // them.
    dateId_ = dateId;
    npcId_ = npcId;
    BaseDatingDownloadController::startConversationDownloading(conversationId, 0);
}

void CustomDateDownloadController::fillAllRequiredItemsForDate(std::set<int>& items) const {
    const CustomDateProfile* date = GameProfile::get().getProfile(dateId_, tables::kCustomDates);
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId_);
    // Without either profile the set stays as it was.
    if (!date || !npc) return;
    DateWardrobe{.npc = *npc,
                 .npcOutfits = date->npcOutfits,
                 .playerOutfits = date->PCOutfits,
                 .playerHairstyles = date->PCHairstyles}
        .addDLCIds(items);
}
