// The table by which the server tells which chat histories the device lacks.

#include <optional>

#include "Base/app/BaseApp.h"
#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "npcs/records/NPCProfile.h"
#include "shell/state/SaveGameController.h"

using namespace engine;

namespace {

// The table is keyed by conversation id, while callers often hold a chapter's position, so this
// looks the id up in the NPC's profile. If its conversations are {40, 41}, index 1 gives 41, and
// index 2 or -1 gives nothing, as does an unknown NPC.
std::optional<int> conversationOfChapter(int npcId, int chapterIndex) {
    const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId);
    if (!npc || chapterIndex < 0 || chapterIndex >= std::ssize(npc->conversations)) return std::nullopt;
    return npc->conversations[chapterIndex];
}

}  // namespace

void SaveGameController::addChatHistoryHash(int npcId, int conversationId, const std::string& historyPath) {
    // Hashed before the lock is taken, so that reading a long history does not hold up other
    // threads.
    const std::string hash = orvautils::encryption::md5OfFile(historyPath);

    const std::lock_guard lock(hashesMutex_);
    ValueMap& chapters = chatHistoryHashes_[std::to_string(npcId)].asValueMap();
    ValueMap& entry = chapters[std::to_string(conversationId)].asValueMap();
    entry["hash"] = hash;
    entry["timestamp"] = QRSTime::currentTimeServer();
}

void SaveGameController::saveChatHistoryHash(int npcId, int chapterIndex, const std::string& historyPath) {
    const std::optional<int> conversationId = conversationOfChapter(npcId, chapterIndex);
    if (!conversationId) return;
    // This takes and releases the lock before the save takes it again. The mutex is not recursive,
    // so neither function may be called with it held.
    addChatHistoryHash(npcId, *conversationId, historyPath);
    saveChatHistoryHashesToFile();
}

void SaveGameController::saveChatHistoryHashesToFile() {
    // Held through the write, so that two saves cannot overlap and the file shows the table at one
    // moment.
    const std::lock_guard lock(hashesMutex_);
    orvautils::file::write(getChatHistoryHashFilePath(), orvautils::json::fromValueMap(chatHistoryHashes_));
}

void SaveGameController::removeChatHistoryHash(int npcId, int chapterIndex) {
    const std::optional<int> conversationId = conversationOfChapter(npcId, chapterIndex);

    const std::lock_guard lock(hashesMutex_);
    // Looks the NPC up without adding an empty entry for one that has no hashes.
    ValueMap* chapters = tryGetValueMap(chatHistoryHashes_, std::to_string(npcId));
    if (chapters && conversationId) chapters->erase(std::to_string(*conversationId));
}

void SaveGameController::removeChatHistoryHashForStory(int npcId) {
    const std::lock_guard lock(hashesMutex_);
    chatHistoryHashes_.erase(std::to_string(npcId));
}

ChatHistoryHash SaveGameController::getChatHistoryHash(int npcId, int conversationId) const {
    const std::lock_guard lock(hashesMutex_);
    const ValueMap& chapters = valueMapForKey(chatHistoryHashes_, std::to_string(npcId));
    const ValueMap& entry = valueMapForKey(chapters, std::to_string(conversationId));
    return {stringForKey(entry, "hash"), doubleForKey(entry, "timestamp")};
}

ValueMap SaveGameController::getChatHistoryHashesDictionary() const {
    // Reads the file rather than the table in memory, so hashes added since the last save are
    // absent. Text that does not parse gives an empty table.
    return orvautils::json::toValueMap(readFile(getChatHistoryHashFilePath()).value_or("")).value_or(ValueMap());
}

std::string SaveGameController::getChatHistoryHashFilePath() const {
    return BaseApp::get().rootPath + "chatHistoryHash.json";
}
