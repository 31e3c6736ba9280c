/*
 * Reads an NPC's record into plain fields and answers questions about them: who can be met, which
 * chapters there are and what can be collected. The constructor fills the fields, and
 * setLocalizedText may later replace texts and shorten the list of chapters. Queries about
 * availability and locking combine these fields with the server time, the applied language, the
 * player's traits and the NPCs already bought, so their answers can change while the profile stays
 * the same.
 */
#include "npcs/records/NPCProfile.h"

#include <algorithm>

#include <fmt/core.h>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizationController.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/traits/TraitProfile.h"
#include "matching/deck/MatchState.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationProfile.h"

using namespace engine;

namespace {

// The dateId of a conversation that belongs to no date.
constexpr int kNoDate = -1;

std::vector<int> idsForKey(const ValueMap& map, std::string_view key) {
    return getIntVectorFromValueVector(valueVectorForKey(map, key));
}

BonusSceneParameters readBonusScene(const ValueMap& scene) {
    return {.bonusSceneId = intForKey(scene, "bonusSceneId"),
            .intimacyLevelIndex = intForKey(scene, "intimacyLevelIndex"),
            .bonusSceneName = stringForKey(scene, "bonusSceneName"),
            .bonusSceneBackground = stringForKey(scene, "bonusSceneBackground")};
}

const ConversationProfile* findConversation(int id) {
    return GameProfile::get().getProfile(id, tables::kConversations);
}

}  // namespace

std::string NPCProfile::getCategoryKey(CollectibleType type) {
    switch (type) {
        case CollectibleType::Photo: return "photos";
        case CollectibleType::Video: return "videos";
        case CollectibleType::Audio: return "audios";
        case CollectibleType::Aspiration: return "aspirations";
    }
    // Reached only by a value outside the enum, since each category returns above.
    return {};
}

NPCProfile::NPCProfile(const ValueMap& record)
    : CharacterProfile(record),
      aboutMeFull(stringForKey(record, "aboutMeFull")),
      aboutMe(stringForKey(record, "aboutMe")),
      conversations(idsForKey(record, "conversations")),
      loveMeterId(intForKey(record, "loveMeterId")),
      hotness(intForKey(record, "hotness")),
      quote(stringForKey(record, "quote")),
      traits(idsForKey(record, "traits")),
      seasonal(boolForKey(record, "seasonal")),
      startTimestamp(doubleForKey(record, "startTimestamp")),
      endTimestamp(doubleForKey(record, "endTimestamp")),
      roundBadgeName(stringForKey(record, "roundBadgeName")),
      upperBadgeName(stringForKey(record, "upperBadgeName")),
      overlayName(stringForKey(record, "overlayName")),
      upperBadgeText(stringForKey(record, "upperBadgeText")),
      seasonalProfileCardName(stringForKey(record, "seasonalProfileCardName")),
      customDateDescription(stringForKey(record, "customDateDescription")),
      zodiacId(intForKey(record, "zodiacId")) {
    // A record may carry only the short text, which then serves as the full one too.
    if (aboutMeFull.empty()) aboutMeFull = aboutMe;
    // The tags come as a list of maps and are merged into one. If a key occurs twice, the later
    // text wins.
    for (const Value& entries : valueVectorForKey(record, "tags")) {
        for (const auto& [key, text] : entries.asValueMap()) tags[key] = text.asString();
    }
    readCollectibles(valueMapForKey(record, "collectibles"));
    for (const Value& scene : valueVectorForKey(record, "bonusScenes")) {
        bonusScenes.push_back(readBonusScene(scene.asValueMap()));
    }
    for (const Value& code : valueVectorForKey(record, "supportedLanguages")) {
        supportedLanguages.insert(code.asString());
    }
    // A first value taken from the record. setLocalizedText sets it anew from the translation.
    localized = !supportedLanguages.empty();
}

void NPCProfile::readCollectibles(const ValueMap& collectibles) {
    audios = idsForKey(collectibles, "audios");
    videos = idsForKey(collectibles, "videos");
    photos = idsForKey(collectibles, "photos");
    for (const Value& element : valueVectorForKey(collectibles, "aspirations")) {
        const ValueMap& group = element.asValueMap();
        if (group.empty()) continue;
        // Each element is expected to hold one group, with its name as the key, as in {"dreams":
        // [1, 2]}. Only the first key is read, and a later element with the same name replaces the
        // earlier ids.
        const std::string& groupName = group.begin()->first;
        aspirationGroups[groupName] = idsForKey(group, groupName);
    }
    for (const auto& [category, gems] : valueMapForKey(collectibles, "rewards")) {
        collectibleRewards[category] = gems.asInt();
    }
}

void NPCProfile::setLocalizedText(const ValueMap& entry) {
    setLocalizedTextIfItExists(entry, aboutMe, "aboutMe");
    // The translated short text goes into the full one first, and the next line overwrites it if
    // there is a full translation. In the reverse order the short text would always win, and
    // without this line a full text could stay untranslated beside a translated short one.
    setLocalizedTextIfItExists(entry, aboutMeFull, "aboutMe");
    setLocalizedTextIfItExists(entry, aboutMeFull, "aboutMeFull");
    setLocalizedTextIfItExists(entry, quote, "quote");
    setLocalizedTextIfItExists(entry, upperBadgeText, "upperBadgeText");
    setLocalizedTextIfItExists(entry, name, "name");
    setLocalizedTextIfItExists(entry, shortName, "shortName");
    setLocalizedTextIfItExists(entry, customDateDescription, "customDateDescription");
    // A translation counts as present when it brings a short name, whatever other texts it has.
    localized = !stringForKey(entry, "shortName").empty();
    updateLocalizedChapters(entry);
}

void NPCProfile::updateLocalizedChapters(const ValueMap& entry) {
    const int chapters = intForKey(entry, "numberOfLocalizedChapters");
    // With 10 chapters and a number of 4, the first 4 stay. A number below 1, or one that is not
    // smaller than the list, changes nothing. The ids cut off are not kept, and every chapter
    // query afterwards sees the shorter list.
    if (chapters >= 1 && chapters < getConversationsSize()) conversations.resize(static_cast<std::size_t>(chapters));
}

// Profile 12 with variant 1 gives "12_profile_match_1.webp".
std::string NPCProfile::getProfilePictureFileName() const {
    return fmt::format("{}_profile_match_{}.webp", profileId, variantId);
}

bool NPCProfile::isAvailable() const {
    const double now = QRSTime::currentTimeServer();
    // Both ends belong to the window: an NPC can still be met at exactly endTimestamp.
    const bool inWindow = !isNPCTimeLimited() || (startTimestamp <= now && now <= endTimestamp);
    return inWindow && isNPCAvailableInLanguage();
}

bool NPCProfile::isNPCAvailableInLanguage(std::string_view languageCode) const {
    // An empty list means no restriction, so it must be handled before the lookups, which would
    // find nothing in it.
    if (supportedLanguages.empty()) return true;
    return languageCode.empty() ? supportedLanguages.contains(LocalizationController::get().getAppliedLanguageCode())
                                : supportedLanguages.contains(languageCode);
}

bool NPCProfile::isReal() const {
    return canBeMatched() && !isLockedPremium();
}

// A trait id without a record is skipped and does not make the NPC premium.
bool NPCProfile::isNPCPremium() const {
    return std::ranges::any_of(traits, [](int traitId) {
        const TraitProfile* trait = GameProfile::get().getProfile(traitId, tables::kTraits);
        return trait && !trait->startingTrait;
    });
}

bool NPCProfile::isLockedPremium() const {
    // All three conditions must hold, so either buying the NPC or owning every trait it looks for
    // lifts the lock. The missing traits are counted last, as that copies and searches the
    // player's list.
    return isNPCPremium() && !MatchState::get().boughtNPCIds.contains(profileId) && getPlayerMissingTraitCount() > 0;
}

// With traits 3 and 5 wanted and only 3 owned, the result is 1. It is 0 for an NPC without traits.
int NPCProfile::getPlayerMissingTraitCount() const {
    const std::vector<int> owned = PlayerState::get().getPlayerTraitsIds();
    return static_cast<int>(
        std::ranges::count_if(traits, [&](int traitId) { return std::ranges::find(owned, traitId) == owned.end(); }));
}

// In the chapters 40, 41 and 42, conversation 42 has index 2. A result of 0 can also mean the
// first chapter, so callers that must tell the two apart have to check the id themselves.
int NPCProfile::getChapterIndex(int conversationId) const {
    const auto found = std::ranges::find(conversations, conversationId);
    return found == conversations.end() ? 0 : static_cast<int>(found - conversations.begin());
}

// Chapters whose conversation has no record are passed over.
bool NPCProfile::hasDates() const {
    return std::ranges::any_of(conversations, [](int id) {
        const ConversationProfile* conversation = findConversation(id);
        return conversation && conversation->dateId != kNoDate;
    });
}

// Searches in reading order, so the earliest chapter of the date wins. Pass a real date id:
// kNoDate would match the first chapter that has no date.
std::pair<int, int> NPCProfile::getConversationDataForDate(int dateId) const {
    for (const int id : conversations) {
        const ConversationProfile* conversation = findConversation(id);
        if (conversation && conversation->dateId == dateId) return {id, getChapterIndex(id)};
    }
    return {};
}

std::vector<int> NPCProfile::getCollectibleIds(CollectibleType type) const {
    switch (type) {
        case CollectibleType::Photo: return photos;
        case CollectibleType::Video: return videos;
        case CollectibleType::Audio: return audios;
        case CollectibleType::Aspiration: break;
    }
    std::vector<int> ids;
    // The map is sorted by key, so the ids come in alphabetical order of the group names and not
    // in the order of the record. Within a group the record's order is kept.
    for (const auto& [groupName, group] : aspirationGroups) ids.insert(ids.end(), group.begin(), group.end());
    return ids;
}

int NPCProfile::getAspirationCount() const {
    return static_cast<int>(getCollectibleIds(CollectibleType::Aspiration).size());
}

int NPCProfile::getCollectiblesCount() const {
    return getAspirationCount() + static_cast<int>(audios.size() + photos.size() + videos.size());
}

// A category without an entry among the record's rewards yields 0 gems.
int NPCProfile::getCollectiblesRewardAmount(std::string_view categoryKey) const {
    const auto found = collectibleRewards.find(categoryKey);
    return found == collectibleRewards.end() ? 0 : found->second;
}
