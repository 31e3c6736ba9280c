/*
 * Turns JSON tables into records and serves them by id or as a list. Loading builds each record
 * with the creator registered for its table, gathers the records in local containers, and moves
 * these into the members only after the whole file has been read. The maps by id own the records,
 * while the lists hold plain pointers to them, so both must change together. Hashes are kept apart
 * from this and cover every registered table, loaded or not.
 */
#include "Base/content/GameProfile.h"

#include <algorithm>

#include "Base/events/ObserverEventHandler.h"
#include "Base/localization/LocalizationController.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/EnginePaused.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/AutoreleasePool.h"

using namespace engine;

namespace {

/// A table is a list of at least one record, as `GameProfile::load` takes it.
bool isTable(std::string_view text) {
    const std::optional<ValueVector> values = orvautils::json::toValueVector(text);
    return values && !values->empty();
}

/// The applied language is one of this table's records, so its controller must hear when they come and go.
bool concernsLocalization(std::string_view table) {
    return table == GameProfile::LANGUAGES_PROFILE_NAME && LocalizationController::exists();
}

}  // namespace

GameProfile::GameProfile() {
    createConstructorMap();
}

GameProfile::~GameProfile() = default;

bool GameProfile::loadAll() {
    if (isLoaded_) return true;
    for (const auto& [table, creator] : constructorMap_) {
        // Tables loaded before a failure stay, and load returns at once for them, so another call
        // carries on with the missing ones.
        if (!load(table)) return false;
    }
    isLoaded_ = true;
    runOnGLThread([] { postNotification("gameProfilesLoaded"); });
    return true;
}

bool GameProfile::load(std::string_view table) {
    if (profilesById_.contains(table)) return true;
    const auto creator = constructorMap_.find(table);
    if (creator == constructorMap_.end() || isEnginePaused()) return false;

    constexpr bool kStopWhenPaused = true;
    const std::string text = orvautils::file::readAll(std::string(table) + ".json", kStopWhenPaused);
    const AutoreleasePool::Pause pause;
    ProfileList list;
    ProfilesById byId;
    std::size_t elements = 0;
    // Each record is built from its own values, which go before the next record's come: a table of many records
    // never exists twice, and freeing it whole would cost more than reading it.
    const bool read = orvautils::json::forEachElement(
        text,
        [&](const Value& value) {
            ++elements;
            if (isEnginePaused()) return false;
            if (value.isMap()) loadProfile(creator->second(value.asValueMap()), list, byId);
            return true;
        },
        kStopWhenPaused);
    // Without a single element the file counts as failed, as in isTable, and the table stays
    // unloaded.
    if (elements == 0) return false;

    if (read) {
        // The key is the registered name and not the argument: the maps hold views, and the
        // argument's text may not outlive this call.
        profilesById_[creator->first] = std::move(byId);
        profileLists_[creator->first] = std::move(list);
    }
    if (concernsLocalization(table)) LocalizationController::get().setLanguageProfile();
    return read;
}

void GameProfile::loadProfile(std::unique_ptr<Profile> profile, ProfileList& list, ProfilesById& byId) {
    // A new id gets an empty slot here. For records with ids 5, 7, 5 the list goes from [5, 7] to
    // [7] and then to [7, second 5]. The old pointer must leave the list before the slot is
    // overwritten, because that destroys the first record.
    std::unique_ptr<Profile>& slot = byId[profile->profileId];
    if (slot) std::erase(list, slot.get());  // Of two records with one id, the later one counts.
    list.push_back(profile.get());
    slot = std::move(profile);
}

void GameProfile::unload(std::string_view table) {
    isLoaded_ = false;
    // The controller lets go of its language record first, while that record still exists.
    if (concernsLocalization(table)) LocalizationController::get().unsetLanguageProfile();
    profileLists_.erase(table);
    profilesById_.erase(table);
}

Profile* GameProfile::getProfile(int id, std::string_view table) const {
    const auto records = profilesById_.find(table);
    if (records == profilesById_.end()) return nullptr;
    const auto record = records->second.find(id);
    return record == records->second.end() ? nullptr : record->second.get();
}

const std::vector<Profile*>& GameProfile::getProfiles(std::string_view table) const {
    // Static, so that the returned reference stays valid when the table is not loaded.
    static const ProfileList kNone;
    const auto list = profileLists_.find(table);
    return list == profileLists_.end() ? kNone : list->second;
}

bool GameProfile::dropBrokenCopies(const std::string& folder) {
    bool dropped = false;
    for (const auto& [table, creator] : constructorMap_) {
        if (!dropCopyThatDoesNotRead(folder, std::string(table) + ".json", isTable)) continue;
        setProfileHash(table, hashOfContentFile(table));
        dropped = true;
    }
    // The combined number covers all tables, so it is worked out once, after the last single hash
    // has changed.
    if (dropped) calculateCombinedHash();
    return dropped;
}

void GameProfile::calculateProfileHashes() {
    for (const auto& [table, creator] : constructorMap_) setProfileHash(table, hashOfContentFile(table));
    calculateCombinedHash();
}

void GameProfile::calculateCombinedHash() {
    combinedHash = combineHashes(profileHashes);
}

void GameProfile::setProfileHash(std::string_view table, std::string hash) {
    profileHashes[std::string(table)] = std::move(hash);
}
