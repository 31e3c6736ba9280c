/*
 * Parses the content record of an experience into typed fields, working downwards: the profile
 * builds its chapters, and each chapter builds its postcards, through the same recordsOf template.
 * Localized texts are laid over the parsed title and description afterwards.
 */
#include "dating_experiences/model/DatingExperienceProfile.h"

#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace {

// Builds an Element from each map in the list, so Element needs a constructor that takes a
// ValueMap. Entries of other types are skipped and leave no gap: from a map, a number and a map
// come two elements, the second at index 1. Chapter indexes count only what was kept.
template <class Element>
std::vector<Element> recordsOf(const ValueMap& record, std::string_view key) {
    std::vector<Element> elements;
    for (const Value& element : valueVectorForKey(record, key)) {
        if (element.getType() == Value::Type::Map) elements.emplace_back(element.asValueMap());
    }
    return elements;
}

// Unlike recordsOf, this drops nothing: each entry is turned into text, whatever its type.
std::vector<std::string> stringsOf(const ValueMap& record, std::string_view key) {
    std::vector<std::string> texts;
    for (const Value& element : valueVectorForKey(record, key)) texts.push_back(element.asString());
    return texts;
}

}  // namespace

DatingExperiencePostcardParameters::DatingExperiencePostcardParameters(const ValueMap& record)
    : filename(stringForKey(record, "filename")),
      postcardId(intForKey(record, "postcardId")),
      milestoneTriggers(stringsOf(record, "milestoneTriggers")) {}

DatingExperienceConversationParameters::DatingExperienceConversationParameters(const ValueMap& record)
    : conversationId(intForKey(record, "conversationId")),
      unlockGemPrice(intForKey(record, "unlockGemPrice")),
      postcardRewards(recordsOf<DatingExperiencePostcardParameters>(record, "postcardRewards")) {}

// Chapters keep the order of the record, which getConversationIndexForId and the count of
// completed chapters rely on.
DatingExperienceProfile::DatingExperienceProfile(const ValueMap& record)
    : LocalizedProfile(record),
      title(stringForKey(record, "title")),
      description(stringForKey(record, "description")),
      startTimestamp(doubleForKey(record, "startTimestamp")),
      allPostcardsCollectedGemsReward(intForKey(record, "allPostcardsCollectedGemsReward")),
      cardBackgroundFileName(stringForKey(record, "cardBackgroundFileName")),
      cardOverlayFileName(stringForKey(record, "cardOverlayFileName")),
      PCOutfits(getIntVectorFromValueVector(valueVectorForKey(record, "PCOutfits"))),
      PCHairstyles(getIntVectorFromValueVector(valueVectorForKey(record, "PCHairstyles"))),
      npcOutfits(DateOutfitLists::parse(valueMapForKey(record, "NPCOutfits"))),
      includedNPCIds(getIntVectorFromValueVector(valueVectorForKey(record, "includedNPCIds"))),
      excludedNPCIds(getIntVectorFromValueVector(valueVectorForKey(record, "excludedNPCIds"))),
      conversations(recordsOf<DatingExperienceConversationParameters>(record, "conversations")) {}

// Replaces just the texts that the entry has, so a missing translation leaves the one from the
// record.
void DatingExperienceProfile::setLocalizedText(const ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description, "description");
    setLocalizedTextIfItExists(entry, title, "title");
}
