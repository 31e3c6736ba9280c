/*
 * Holds what the kinds of collectible share: the lookup by id, the stage the player has reached
 * and the picture that belongs to it. The stage is not stored here. It is worked out at each call
 * from the NPC whose profile is open and that NPC's saved state, so pictures depend on
 * ChatController as well as on the record.
 */
#include "npcs/records/CollectibleProfile.h"

#include <cstdlib>

#include "Base/content/GameProfile.h"
#include "Base/nodes/Masking.h"
#include "Base/util/StringHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/Sprite.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "shell/content/ContentController.h"
#include "texting/chats/ChatController.h"

using namespace engine;

// The tables are searched in the order listed and the first hit wins. The cast is unchecked, so a
// table may be added here only if its records derive from CollectibleProfile.
const CollectibleProfile* CollectibleProfile::find(int id) {
    for (const std::string_view table :
         {tables::kVideos.name, tables::kAudios.name, tables::kPhotos.name, tables::kAspirations.name}) {
        if (Profile* record = GameProfile::get().getProfile(id, table)) return static_cast<CollectibleProfile*>(record);
    }
    return nullptr;
}

int CollectibleProfile::getSoundContentId(std::string_view eventName) {
    constexpr std::size_t kDigits = 5;
    // Skips the first letter and reads up to five characters, so "w52001_morning" gives 52001. The
    // test for an empty name is needed because substr(1) would throw on it.
    return eventName.empty() ? 0 : std::atoi(std::string(eventName.substr(1, kDigits)).c_str());
}

CollectibleProfile::CollectibleProfile(const ValueMap& record)
    : ItemProfile(record),
      lovePoints(intForKey(record, "lovePoints")),
      available(boolForKey(record, "available", true)) {}

CollectibleType CollectibleProfile::getCategory() const {
    switch (getType()) {
        case CollectibleKind::Image: return CollectibleType::Photo;
        case CollectibleKind::Audio: return CollectibleType::Audio;
        case CollectibleKind::Video: return CollectibleType::Video;
        case CollectibleKind::Aspiration: break;
    }
    return CollectibleType::Aspiration;
}

CollectibleStage CollectibleProfile::getStage() const {
    const NPCProfile* npc = ChatController::get().getCurrentNPCMenuProfile();
    const NPCState* state = npc ? NPCState::get(npc->profileId) : nullptr;
    if (!state) return CollectibleStage::Undiscovered;
    // Tested before `available`, so that what the player has bought stays bought even if the
    // record is marked as unavailable.
    if (state->isCollectibleBought(profileId)) return CollectibleStage::Bought;
    if (!available) return CollectibleStage::Unavailable;
    return state->isCollectibleDiscovered(profileId, getType()) ? CollectibleStage::Discovered
                                                                : CollectibleStage::Undiscovered;
}

void CollectibleProfile::addCounterPartToName(std::string& fileName, int npcId) {
    if (ContentController::get().isCounterPart(npcId)) {
        // For counterpart 12, "a_0_b.webp" becomes "a_12_b.webp". Other NPCs keep the "_0_" file.
        stringReplaceFirstOriginal(fileName, "_0_", "_" + std::to_string(npcId) + "_");
    }
}

Sprite* CollectibleProfile::createStagedPicture(std::string fileName, std::string_view hidden,
                                                std::string_view mask) const {
    switch (getStage()) {
        // Returns at once, so this picture gets no mask, unlike those of the other stages.
        case CollectibleStage::Undiscovered: return Sprite::create(hidden);
        // "a.webp" becomes "a_blured.webp". The spelling is part of the file names.
        case CollectibleStage::Discovered: stringReplaceAllOriginal(fileName, ".webp", "_blured.webp"); break;
        case CollectibleStage::Unavailable: fileName = kUnavailablePicture; break;
        case CollectibleStage::Bought: break;
    }
    return createMaskedSprite(fileName, mask, /*grayscale=*/false, /*noneOnFailure=*/true);
}
