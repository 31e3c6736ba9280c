/*
 * Builds a show's profile from its content record, reading the chapters in the order of the
 * "conversations" list, which fixes their indexes. The localized texts are a second step:
 * setLocalizedText writes over the chapters built by the constructor.
 */
#include "dating_show/model/DatingShowProfile.h"

#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace {

std::vector<DatingShowConversationParameters> chaptersOf(const ValueMap& record) {
    std::vector<DatingShowConversationParameters> chapters;
    for (const Value& element : valueVectorForKey(record, "conversations")) {
        // An element that is not a map is skipped without leaving a gap, so later chapters move
        // down: from map, number, map the second map becomes index 1, not 2.
        if (element.getType() == Value::Type::Map) chapters.emplace_back(element.asValueMap());
    }
    return chapters;
}

}  // namespace

DatingShowConversationParameters::DatingShowConversationParameters(const ValueMap& record)
    : conversationId(intForKey(record, "conversationId")),
      unlockGemPrice(intForKey(record, "unlockGemPrice")),
      cooldownDelayMinutes(intForKey(record, "cooldownDelayMinutes")),
      loadingBackgroundFileName(stringForKey(record, "loadingBackgroundFileName")),
      loadingDescription(stringForKey(record, "loadingDescription")),
      conversationEndDescription(stringForKey(record, "conversationEndDescription")) {}

DatingShowProfile::DatingShowProfile(const ValueMap& record)
    : LocalizedProfile(record),
      loveMeterId(intForKey(record, "loveMeterId")),
      conversations(chaptersOf(record)),
      npcIds(getIntVectorFromValueVector(valueVectorForKey(record, "npcIds"))),
      taskIds(getIntVectorFromValueVector(valueVectorForKey(record, "taskIds"))) {}

void DatingShowProfile::setLocalizedText(const ValueMap& entry) {
    const std::string loading = stringForKey(entry, "loadingDescription");
    const std::string ending = stringForKey(entry, "conversationEndDescription");
    for (DatingShowConversationParameters& chapter : conversations) {
        // Each text is checked by itself, and an empty one keeps what the chapter has, so an entry
        // with just a loading text leaves the end text from the record.
        if (!loading.empty()) chapter.loadingDescription = loading;
        if (!ending.empty()) chapter.conversationEndDescription = ending;
    }
}
