#include "host/server/Account.h"

#include <algorithm>

#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace orvautils;

namespace host {
namespace {

constexpr const char* kAccountFile = "/account.json";
constexpr const char* kSavedGameFile = "/savegame.json";
constexpr std::size_t kRememberedRequests = 200;
constexpr std::size_t kUsernameDigits = 6;

void store(const std::string& path, std::string_view contents) {
    if (!replaceFile(path, contents)) logError("The stand-in server cannot write {}", path);
}

}  // namespace

Account::Account(std::string folder, std::string newPlayersGame)
    : folder_(std::move(folder)), newPlayersGame_(std::move(newPlayersGame)) {
    createDirectory(folder_);
    removeDrafts(folder_ + kAccountFile);
    removeDrafts(folder_ + kSavedGameFile);
    fields_ = json::toValueMap(readFile(folder_ + kAccountFile).value_or("")).value_or(ValueMap{});
}

void Account::logIn(std::string_view deviceId) {
    deleted_ = false;
    fields_.try_emplace("username", "player-" + encryption::md5(deviceId).substr(0, kUsernameDigits));
}

std::string Account::username() const {
    return stringForKey(fields_, "username");
}

void Account::erase() {
    deleted_ = true;
    fields_.clear();
    file::remove(folder_ + kSavedGameFile);
}

std::string Account::savedGame() const {
    return readFile(folder_ + kSavedGameFile).value_or(newPlayersGame_);
}

void Account::setSavedGame(std::string_view json) {
    if (!deleted_) store(folder_ + kSavedGameFile, json);
}

bool Account::isRepeat(const std::string& requestId) {
    ValueVector& recent = fields_["recentRequests"].asValueVector();
    if (std::ranges::count(recent, Value(requestId)) > 0) return true;
    if (recent.size() >= kRememberedRequests) recent.erase(recent.begin());
    recent.emplace_back(requestId);
    return false;
}

void Account::record(const Request& event) {
    if (deleted_ || event.isRepeat) return;
    const ValueMap& data = event.data;
    const Value& npcId = valueForKey(data, "NPCId");

    if (data.contains("conversationHistory")) {
        historiesOf(npcId)[stringForKey(data, "conversationId")] =
            ValueMap{{"archive", stringForKey(data, "conversationHistory")},
                     {"hash", stringForKey(data, "conversationHistoryHash")},
                     {"timestamp", doubleForKey(data, "conversationHistoryTimestamp")}};
    }
    switch (event.type) {
        case RequestType::UiSaveGame: fields_["uiSave"] = data; break;
        case RequestType::NpcReset: historiesOf(npcId).clear(); break;
        case RequestType::NpcRematched:
            if (!boolForKey(data, "keepChatHistory")) historiesOf(npcId).clear();
            break;
        case RequestType::StoryConversationReset:
            for (auto& [npc, chats] : fields_["histories"].asValueMap()) {
                chats.asValueMap().erase(stringForKey(data, "conversationId"));
            }
            break;
        case RequestType::SwitchNpcs:
            historiesOf(valueForKey(data, "previousNpcId")).clear();
            for (const auto& [conversation, archive] : valueMapForKey(data, "changedHistory")) {
                historiesOf(valueForKey(data, "newNpcId"))[conversation] = ValueMap{{"archive", archive}};
            }
            break;
        default: break;
    }
}

void Account::flush() {
    store(folder_ + kAccountFile, json::fromValueMap(fields_));
}

std::optional<std::string> Account::uiSaveMissingFrom(const ValueMap& firstCommunication) const {
    const ValueMap& kept = valueMapForKey(fields_, "uiSave");
    if (stringForKey(kept, "uiSavegameHash") == stringForKey(firstCommunication, "uiSavegameHash")) return std::nullopt;
    return tryGetString(kept, "uiSaveGame");
}

ValueMap Account::historiesMissingFrom(const ValueMap& clientHashes) const {
    ValueMap missing;
    for (const auto& [npc, chats] : valueMapForKey(fields_, "histories")) {
        for (const auto& [conversation, chat] : chats.asValueMap()) {
            const ValueMap& ours = chat.asValueMap();
            const ValueMap* theirs = tryGetValueMap(valueMapForKey(clientHashes, npc), conversation);
            const bool isCurrent = theirs && (stringForKey(*theirs, "hash") == stringForKey(ours, "hash") ||
                                              doubleForKey(*theirs, "timestamp") > doubleForKey(ours, "timestamp"));
            if (!isCurrent) missing[npc].asValueMap()[conversation] = valueForKey(ours, "archive");
        }
    }
    return missing;
}

ValueMap& Account::historiesOf(const Value& npcId) {
    return fields_["histories"].asValueMap()[npcId.asString()].asValueMap();
}

}  // namespace host
