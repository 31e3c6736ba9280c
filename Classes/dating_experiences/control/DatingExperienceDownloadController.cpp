/*
 * Gathers the downloads for one chapter: the start call notes its experience and NPC, and the
 * override lists the items that this pair needs for the base class.
 */
#include "dating_experiences/control/DatingExperienceDownloadController.h"

#include "Base/content/GameProfile.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "npcs/records/NPCProfile.h"

void DatingExperienceDownloadController::startConversationDownloading(const Chapter& chapter) {
    // Stored before the base call, since fillAllRequiredItemsForDate reads them and may run within
    // it.
    experienceId_ = chapter.experienceId;
    npcId_ = chapter.npcId;
    BaseDatingDownloadController::startConversationDownloading(chapter.conversationId, chapter.conversationIndex);
}

void DatingExperienceDownloadController::fillAllRequiredItemsForDate(std::set<int>& items) const {
    const GameProfile& profiles = GameProfile::get();
    const auto* experience = profiles.getProfile(experienceId_, tables::kDatingExperiences);
    const NPCProfile* npc = profiles.getNPCWithId(npcId_);
    // If either profile is unknown, the set stays untouched.
    if (!experience || !npc) return;

    DateWardrobe{.npc = *npc,
                 .npcOutfits = experience->npcOutfits,
                 .playerOutfits = experience->PCOutfits,
                 .playerHairstyles = experience->PCHairstyles}
        .addDLCIds(items);
}
