/*
 * Supplies a photo's file name for a given NPC and leaves the choice between hidden, blurred and
 * sharp to the base class.
 */
#include "npcs/records/PhotoProfile.h"

#include "Base/values/ValueAccessors.h"

PhotoProfile::PhotoProfile(const engine::ValueMap& record)
    : CollectibleProfile(record), isHot(boolForKey(record, "isHot")), filename_(stringForKey(record, "filename")) {}

engine::Sprite* PhotoProfile::getImage(int npcId) const {
    return createStagedPicture(getFilename(npcId), "npc_profile_image_hidden.webp", kMask);
}

std::string PhotoProfile::getFilename(int npcId) const {
    // Works on a copy, so that the stored name keeps its "_0_" for the next NPC.
    std::string fileName = filename_;
    addCounterPartToName(fileName, npcId);
    return fileName;
}
