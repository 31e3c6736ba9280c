/*
 * Turns an aspiration's record into an icon, a description and the downloads it depends on. The
 * icon follows the stage that the base class works out, with a bundled name to fall back on. The
 * stored description keeps its placeholders, and names and pronouns go into a fresh text at each
 * request.
 */
#include "npcs/records/AspirationProfile.h"

#include <cstdlib>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/util/FileHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/Sprite.h"
#include "npcs/records/NPCProfile.h"

using namespace engine;

namespace {

// The empty name is ruled out first, so the file lookup is made only with a real name.
std::string existingOr(const std::string& fileName, const char* fallback) {
    return !fileName.empty() && orvautils::file::exists(fileName) ? fileName : fallback;
}

}  // namespace

AspirationProfile::AspirationProfile(const ValueMap& record)
    : CollectibleProfile(record),
      unlockIconName(stringForKey(record, "unlockIconName")),
      lockIconName(stringForKey(record, "lockIconName")),
      description_(stringForKey(record, "description")) {}

void AspirationProfile::setLocalizedText(const ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description_, "description");
    setLocalizedTextIfItExists(entry, name, "name");
}

Sprite* AspirationProfile::getImage(int) const {
    return Sprite::create(getImageName());
}

// std::atoi stops at the first character that is not a digit, so "230000_aspiration_lock.webp"
// gives 230000. Two icons from one download leave a single id in the set.
void AspirationProfile::addDLCIds(std::set<int>& ids) const {
    ids.insert({std::atoi(lockIconName.c_str()), std::atoi(unlockIconName.c_str())});
}

std::string AspirationProfile::getImageNameForStage(CollectibleStage stage) const {
    switch (stage) {
        case CollectibleStage::Discovered: return existingOr(lockIconName, "230000_aspiration_lock.webp");
        case CollectibleStage::Bought: return existingOr(unlockIconName, "230000_aspiration_unlock.webp");
        case CollectibleStage::Undiscovered:
        case CollectibleStage::Unavailable: break;
    }
    return "npc_aspiration_hidden.webp";
}

LocalizedText AspirationProfile::getDescription(int npcId) const {
    LocalizedText text = LocalizedText::createWithoutTranslating(description_);
    // For an id without an NPC the text goes back with its placeholders unfilled.
    if (const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId)) {
        npc->replaceShortAndFullName(text);
        npc->replacePronouns(text);
    }
    return text;
}
