/*
 * Derives a clip's file names from one base name and shows its still as the gallery picture.
 */
#include "npcs/records/VideoProfile.h"

#include "Base/values/ValueAccessors.h"

VideoProfile::VideoProfile(const engine::ValueMap& record)
    : CollectibleProfile(record),
      animationName(stringForKey(record, "animationName")),
      soundEvent(stringForKey(record, "soundEvent")),
      baseFilename_(stringForKey(record, "baseFilename")) {}

engine::Sprite* VideoProfile::getImage(int npcId) const {
    return createStagedPicture(getImageName(npcId), "npc_profile_video_hidden.webp", kMask);
}

std::string VideoProfile::getBaseFilename(int npcId) const {
    std::string fileName = baseFilename_;
    addCounterPartToName(fileName, npcId);
    return fileName;
}

std::string VideoProfile::getImageName(int npcId) const {
    // For counterpart 12, "clip_0_a" gives "clip_12_a_image.webp". The id goes in before the
    // suffix, so the base name itself must contain the whole "_0_".
    return getBaseFilename(npcId) + "_image.webp";
}
