#include "host/server/Account.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Base/saving/Encoder.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "shell/state/GameState.h"

using namespace engine;
using namespace orvautils;

namespace host {
namespace {

constexpr const char* kAccountFile = "/account.json";
constexpr const char* kSavedGameFile = "/savegame";
constexpr std::size_t kRememberedRequests = 200;
constexpr std::size_t kUsernameDigits = 6;
/// The kinds of social id that the client sends.
constexpr const char* kSocialIdKinds[] = {"facebookId", "googleId", "appleId"};

bool store(const std::string& path, std::string_view contents) {
    if (replaceFile(path, contents)) return true;
    logError("The stand-in server cannot write {}: what it has been told since it last could is lost when it stops",
             path);
    return false;
}

/// The value under the key is of its kind, where there is one.
bool isKindOrAbsent(const ValueMap& map, const char* key, bool (Value::*kind)() const) {
    const auto found = map.find(key);
    return found == map.end() || (found->second.*kind)();
}

/// A player's web-shop purchases are lists, the records in them maps.
bool isWholePlayer(const Value& player) {
    const ValueMap& fields = player.asValueMap();
    const auto isRecords = [&](const char* key) {
        return isKindOrAbsent(fields, key, &Value::isVector) &&
               std::ranges::all_of(valueVectorForKey(fields, key), &Value::isMap);
    };
    return player.isMap() && isRecords("lumiqHubPurchases") && isRecords("lumiqHubPurchasesCredited") &&
           isKindOrAbsent(fields, "lumiqHubPurchasesSent", &Value::isVector) && isRecords("surveyPayouts");
}

/// An account holds its players, and its bindings and lists are of their kind where they stand.
bool isWhole(const ValueMap& fields) {
    return valueForKey(fields, "players").isMap() && isKindOrAbsent(fields, "devices", &Value::isMap) &&
           isKindOrAbsent(fields, "socialIds", &Value::isMap) &&
           isKindOrAbsent(fields, "recentRequests", &Value::isVector) &&
           std::ranges::all_of(std::views::values(valueMapForKey(fields, "players")), isWholePlayer);
}

/// The names beside the file that its copies kept aside take in turn: ".damaged", then ".damaged-2" and on.
std::string asideName(const std::string& path, int number) {
    return number == 1 ? path + ".damaged" : fmt::format("{}.damaged-{}", path, number);
}

/// The first of them that no file has, where a copy kept aside is written next.
std::string freeAsideName(const std::string& path) {
    int number = 1;
    while (isFile(asideName(path, number))) ++number;
    return asideName(path, number);
}

/// Removes what a kill left of a write of the file or of a copy of it kept aside: the copy is written under the first
/// name that is free.
void removeDraftsOf(const std::string& path) {
    removeDrafts(path);
    removeDrafts(freeAsideName(path));
}

/// Keeps a copy of a file that the server cannot take as it is (its `contents`) under a name of its own beside it,
/// where nothing writes over it and whoever can mend it finds it, with an error that says what the file is (`what`),
/// what is wrong with it and what the server does instead. The file stays where it is, and the copy is on the disk
/// before this returns, so that whatever then takes its place, and whenever the server is killed or the power cut,
/// the file is kept in one place or both. A copy that is kept already is not made again. False when it cannot be
/// kept.
bool keepAside(const std::string& path, std::string_view contents, std::string_view what, std::string_view problem,
               std::string_view instead) {
    int number = 1;
    for (; isFile(asideName(path, number)); ++number) {
        if (readFile(asideName(path, number)) == contents) break;
    }
    const std::string aside = asideName(path, number);
    std::error_code error;
    if (!isFile(aside) && !(replaceFile(aside, contents) && syncToDisk(aside))) {
        error.assign(errno, std::generic_category());
    }
    logError("The stand-in server's {} {} {}. {}. {}", what, path, problem,
             error ? "It cannot be moved aside: " + error.message() : "It is kept as " + aside, instead);
    return !error;
}

/// Whether a stored saved game reads as a whole game with its player: JSON whose game state holds a player state, and
/// whose every state is an object of the class that the game keeps under its key. The game plays less than that as a
/// new player's game, or starts the state that it cannot read afresh, so its next state holds less than the copy did.
bool isWholeGameWithItsPlayer(std::string_view savedGame) {
    const std::optional<ValueMap> document = json::toValueMap(savedGame);
    const Value* game = document ? tryGetValue(*document, "gameState") : nullptr;
    if (!game || !game->isMap() || !game->asValueMap().contains("playerState")) return false;
    return std::ranges::all_of(game->asValueMap(), [](const auto& member) {
        const auto& [key, state] = member;
        const std::string type = GameState::stateClassSavedUnder(key);
        return type.empty() || (state.isMap() && stringForKey(state.asValueMap(), "__class__") == type);
    });
}

/// The members that the game writes of an object of the class as it is made, which it reads. Empty for a class that the
/// game does not make by name.
const std::set<std::string>& membersOfANew(const std::string& className) {
    static std::map<std::string, std::set<std::string>, std::less<>> known;
    if (const auto found = known.find(className); found != known.end()) return found->second;
    std::set<std::string>& members = known[className];
    std::unique_ptr<Serializable> object = OrvaObjectFactory::create<Serializable>(className);
    if (!object) return members;
    // A counted object goes as it came, with its one reference.
    AutoManagedPtr<Ref> counted;
    if (auto* ref = dynamic_cast<Ref*>(object.get())) {
        object.release();
        counted = AutoManagedPtr<Ref>::adopt(ref);
    }
    const Serializable& made = counted ? static_cast<const Serializable&>(*counted) : *object;
    Encoder encoder;
    encoder.encodeData(made);
    const std::optional<ValueMap> written = json::toValueMap(encoder.createString(false).value_or(""));
    for (const auto& [member, value] : written.value_or(ValueMap{})) members.insert(member);
    return members;
}

/// The keys under which the active NPCs' state keeps the states of the NPCs, matched and unmatched.
constexpr const char* kNPCStateMaps[] = {"activatedNPCStates", "unmatchedNPCStates"};

/// An NPC's id as the game reads it from the key of its state.
int npcIdOf(const std::string& key) {
    return static_cast<int>(std::strtoll(key.c_str(), nullptr, 10));
}

/// Calls `visit` with every object of a class below the value, and its class.
void forEachObjectIn(const Value& value, const std::function<void(const ValueMap&, const std::string&)>& visit) {
    if (value.isVector()) {
        for (const Value& element : value.asValueVector()) forEachObjectIn(element, visit);
    } else if (value.isMap()) {
        const ValueMap& object = value.asValueMap();
        if (const Value* type = tryGetValue(object, "__class__")) visit(object, type->asString());
        for (const auto& [key, member] : object) forEachObjectIn(member, visit);
    }
}

/// What the game reads back of a stored saved game, as far as the stand-in can tell.
class WhatTheGameReads {
public:
    /// `written` is what the game's states have shown; `gamesOwn`, the state that it hands over now.
    WhatTheGameReads(const Account::WhatTheGameWrites& written, const ValueMap& gamesOwn,
                     const std::optional<std::set<int>>& contentsNPCs)
        : written_(written), contentsNPCs_(contentsNPCs) {
        forEachObjectIn(gamesOwn, [&](const ValueMap& object, const std::string& type) {
            if (type != "ActiveNPCsState") return;
            for (const char* map : kNPCStateMaps) {
                for (const auto& [key, state] : valueMapForKey(object, map)) npcsOfItsState_.insert(npcIdOf(key));
            }
        });
    }

    /// What of a whole game with its player the game would not read back, and so not write again: a part of the save
    /// or a state under a name that it does not know, and anything that `find` finds in a state. A later version
    /// writes such parts, and this one reads the rest (`isWholeGameWithItsPlayer`).
    std::vector<std::string> in(std::string_view savedGame) const {
        std::vector<std::string> unread;
        const ValueMap document = json::toValueMap(savedGame).value_or(ValueMap{});
        for (const auto& [key, part] : document) {
            if (key == "__class__" || key == "gameState") continue;
            unread.push_back(key + ", a part of the save that this game does not know");
        }
        for (const auto& [key, state] : valueMapForKey(document, "gameState")) {
            if (key == "__class__") continue;
            if (GameState::stateClassSavedUnder(key).empty()) {
                unread.push_back("gameState." + key + ", a state that this game does not know");
            } else {
                find(state, "gameState." + key, unread);
            }
        }
        return unread;
    }

private:
    /// Adds to `unread` each part below `path` that the game would not read back: an object of a class that it does
    /// not know, which it reads as none; a member that the object's class does not have, which it passes over; and
    /// the state of an NPC that its content lacks, which it leaves out. The game knows the classes that it makes by
    /// name, and those that it writes with their type and reads in place, which its states show. A class of the second
    /// kind is not made here, so its members are not looked at. Objects without a class are maps, whose entries are
    /// read whatever their names, or parts of their class's members.
    void find(const Value& value, const std::string& path, std::vector<std::string>& unread) const {
        if (value.isVector()) {
            int index = 0;
            for (const Value& element : value.asValueVector())
                find(element, fmt::format("{}[{}]", path, index++), unread);
            return;
        }
        if (!value.isMap()) return;
        const ValueMap& object = value.asValueMap();
        const Value* type = tryGetValue(object, "__class__");
        const std::string className = type ? type->asString() : "";
        const bool madeByName = type && OrvaObjectFactory::factoryMap().contains(className);
        const auto written = type ? written_.find(className) : written_.end();
        if (type && !madeByName && written == written_.end()) {
            unread.push_back(fmt::format("{}, of the class {}, which this game does not know", path, className));
            return;
        }
        for (const auto& [key, member] : object) {
            if (madeByName && !membersOfANew(className).contains(key) &&
                (written == written_.end() || !written->second.contains(key))) {
                unread.push_back(fmt::format("{}.{}, which {} does not have", path, key, className));
            } else if (className == "ActiveNPCsState" && std::ranges::count(kNPCStateMaps, key) > 0) {
                findNPCsLeftOut(member, path + "." + key, unread);
            } else {
                find(member, path + "." + key, unread);
            }
        }
    }

    /// The game keeps the state of an NPC only where its content has her, with her love meter: a later content's new
    /// character is left out. One that its own state holds is in its content, whatever the server's says.
    void findNPCsLeftOut(const Value& states, const std::string& path, std::vector<std::string>& unread) const {
        if (!states.isMap()) return find(states, path, unread);
        for (const auto& [key, state] : states.asValueMap()) {
            const int npc = npcIdOf(key);
            if (contentsNPCs_ && !contentsNPCs_->contains(npc) && !npcsOfItsState_.contains(npc)) {
                unread.push_back(fmt::format("{}.{}, an NPC that this content does not have", path, key));
            } else {
                find(state, path + "." + key, unread);
            }
        }
    }

    const Account::WhatTheGameWrites& written_;
    const std::optional<std::set<int>>& contentsNPCs_;
    std::set<int> npcsOfItsState_;
};

}  // namespace

Account::Account(std::string folder, std::string newPlayersGame, std::optional<std::set<int>> contentsNPCs)
    : folder_(std::move(folder)), newPlayersGame_(std::move(newPlayersGame)), contentsNPCs_(std::move(contentsNPCs)) {
    createDirectory(folder_);
    removeDraftsOf(folder_ + kAccountFile);
    readAccountFile();
    current_ = stringForKey(fields_, "current");
    device_ = stringForKey(fields_, "device");
    removeDraftsOf(savedGamePath(""));
    for (const auto& [name, player] : valueMapForKey(fields_, "players")) removeDraftsOf(savedGamePath(name));
}

void Account::readAccountFile() {
    const std::string path = folder_ + kAccountFile;
    const std::optional<std::string> text = readFile(path);
    if (text) {
        std::optional<ValueMap> fields = json::toValueMap(*text);
        if (fields && isWhole(*fields)) {
            fields_ = std::move(*fields);
            return;
        }
        // Kept aside, it is the account no longer, as though missing: the players come back below. Where it cannot be
        // kept, the first write of the account takes its place.
        if (keepAside(path, *text, "account",
                      fields ? "is not one: it holds no players, or something of another kind" : "does not read",
                      "The players' saved games are kept, and their web-shop purchases, survey payouts, UI saves and "
                      "chats start afresh")) {
            file::remove(path);
        }
    }
    // Each player's saved game is a file of its own, so each comes back, and a device finds her again under the name
    // that its id gives.
    ValueMap players;
    const std::string prefix = std::string(kSavedGameFile).substr(1) + "-";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with(prefix) && name.ends_with(".json")) {
            players[name.substr(prefix.size(), name.size() - prefix.size() - std::string_view(".json").size())] =
                ValueMap();
        }
    }
    if (!text && !players.empty()) {
        logWarning("The stand-in server's account {} is missing. It takes up the saved games of {} players beside it",
                   path, players.size());
    }
    fields_ = {{"players", std::move(players)}};
}

void Account::logIn(std::string_view deviceId) {
    deleted_ = false;
    device_ = deviceId;
    ValueMap& devices = fields_["devices"].asValueMap();
    ValueMap& players = fields_["players"].asValueMap();
    if (const std::string bound = stringForKey(devices, device_); !bound.empty() && players.contains(bound)) {
        current_ = bound;
        return;
    }
    const std::string name = "player-" + encryption::md5(deviceId).substr(0, kUsernameDigits);
    devices[device_] = name;
    // What was kept before anybody logged in becomes the first device's.
    if (current_.empty() && !players.contains(name)) {
        players[name] = ValueMap(valueMapForKey(players, ""));
        players.erase("");
        std::error_code ignored;
        std::filesystem::rename(savedGamePath(""), savedGamePath(name), ignored);
    }
    players.try_emplace(name, ValueMap());
    current_ = name;
}

void Account::erase() {
    deleted_ = true;
    fields_["players"].asValueMap().erase(current_);
    for (const char* bindings : {"devices", "socialIds"}) {
        std::erase_if(fields_[bindings].asValueMap(), [&](const auto& entry) { return entry.second == current_; });
    }
    file::remove(savedGamePath(current_));
    current_.clear();
}

std::string Account::savedGame() const {
    return readFile(savedGamePath(current_)).value_or(newPlayersGame_);
}

bool Account::setSavedGame(std::string_view json) {
    if (deleted_) return false;
    const ValueMap gamesOwn = json::toValueMap(json).value_or(ValueMap{});
    // What the game writes, it reads.
    forEachObjectIn(gamesOwn, [&](const ValueMap& object, const std::string& type) {
        std::set<std::string>& members = written_[type];
        for (const auto& [key, member] : object) members.insert(key);
    });
    const std::string path = savedGamePath(current_);
    if (const std::optional<std::string> kept = readFile(path); kept && *kept != json) {
        std::string problem;
        if (!isWholeGameWithItsPlayer(*kept)) {
            problem = "is not a whole game with its player";
        } else if (std::vector<std::string> unread = WhatTheGameReads(written_, gamesOwn, contentsNPCs_).in(*kept);
                   !unread.empty()) {
            // Enough to find the rest by.
            constexpr std::size_t kPartsNamed = 20;
            if (unread.size() > kPartsNamed) {
                const std::size_t more = unread.size() - kPartsNamed;
                unread.resize(kPartsNamed);
                unread.push_back(fmt::format("and {} more", more));
            }
            problem = fmt::format("holds what this game does not read back, as a later version writes it: {}",
                                  fmt::join(unread, "; "));
        }
        if (!problem.empty() && !keepAside(path, *kept, "saved game", problem, "Nothing is written over it")) {
            return false;
        }
    }
    return store(path, json);
}

ValueVector Account::playersLinkedTo(const ValueMap& socialIds) const {
    ValueVector linked;
    const ValueMap& bindings = valueMapForKey(fields_, "socialIds");
    const ValueMap& players = valueMapForKey(fields_, "players");
    for (const char* kind : kSocialIdKinds) {
        const std::string id = stringForKey(socialIds, kind);
        const std::string name = id.empty() ? std::string() : stringForKey(bindings, id);
        if (name.empty() || !players.contains(name)) continue;
        if (std::ranges::any_of(linked, [&](const Value& user) { return user.asValueMap().at("username") == name; }))
            continue;
        linked.emplace_back(ValueMap{
            {"username", name}, {"lastActiveTime", doubleForKey(valueMapForKey(players, name), "lastActiveTime")}});
    }
    return linked;
}

bool Account::link(const ValueMap& socialIds, const std::string& username) {
    if (username.empty() || !valueMapForKey(fields_, "players").contains(username)) return false;
    for (const char* kind : kSocialIdKinds) {
        if (const std::string id = stringForKey(socialIds, kind); !id.empty()) {
            fields_["socialIds"].asValueMap()[id] = username;
        }
    }
    if (!device_.empty()) fields_["devices"].asValueMap()[device_] = username;
    return true;
}

void Account::keep(const OtherPlayer& other) {
    ValueMap& players = fields_["players"].asValueMap();
    players[other.username] = ValueMap{{"lastActiveTime", other.lastActiveTime}};
    store(savedGamePath(other.username), other.savedGame);
    for (const auto& [kind, id] : other.socialIds) fields_["socialIds"].asValueMap()[id.asString()] = other.username;
    flush();
}

ValueVector Account::lumiqHubPurchases() const {
    return valueVectorForKey(player(), "lumiqHubPurchases");
}

void Account::addLumiqHubPurchases(const ValueVector& records) {
    ValueVector& purchases = player()["lumiqHubPurchases"].asValueVector();
    purchases.insert(purchases.end(), records.begin(), records.end());
    flush();
}

void Account::markLumiqHubPurchasesSent() {
    ValueVector sent;
    for (const Value& record : lumiqHubPurchases()) sent.push_back(valueForKey(record.asValueMap(), "purchaseId"));
    if (sent == valueVectorForKey(player(), "lumiqHubPurchasesSent")) return;
    player()["lumiqHubPurchasesSent"] = std::move(sent);
    flush();
}

void Account::creditSentLumiqHubPurchases() {
    const ValueVector sent = valueVectorForKey(player(), "lumiqHubPurchasesSent");
    ValueVector& waiting = player()["lumiqHubPurchases"].asValueVector();
    ValueVector& credited = player()["lumiqHubPurchasesCredited"].asValueVector();
    std::erase_if(waiting, [&](const Value& record) {
        if (std::ranges::count(sent, valueForKey(record.asValueMap(), "purchaseId")) == 0) return false;
        credited.push_back(record);
        return true;
    });
    player().erase("lumiqHubPurchasesSent");
    flush();
}

ValueVector Account::creditedLumiqHubPurchases() const {
    return valueVectorForKey(player(), "lumiqHubPurchasesCredited");
}

void Account::forgetLumiqHubPurchases(const std::function<bool(const ValueMap& record, bool credited)>& drop) {
    bool changed = false;
    for (const bool credited : {false, true}) {
        const char* key = credited ? "lumiqHubPurchasesCredited" : "lumiqHubPurchases";
        if (!player().contains(key)) continue;
        changed |= std::erase_if(player()[key].asValueVector(),
                                 [&](const Value& record) { return drop(record.asValueMap(), credited); }) > 0;
    }
    if (changed) flush();
}

void Account::changeLumiqHubPurchases(const std::function<bool(ValueMap& record)>& change) {
    bool changed = false;
    for (const char* key : {"lumiqHubPurchases", "lumiqHubPurchasesCredited"}) {
        if (!player().contains(key)) continue;
        for (Value& record : player()[key].asValueVector()) changed |= change(record.asValueMap());
    }
    if (changed) flush();
}

double Account::webShopGiftTime() const {
    return doubleForKey(player(), "webShopGiftTime");
}

void Account::setWebShopGiftTime(double time) {
    player()["webShopGiftTime"] = time;
    flush();
}

int Account::nextWebShopSale() {
    return nextNumber("webShopSales");
}

ValueVector Account::surveyPayouts() const {
    return valueVectorForKey(player(), "surveyPayouts");
}

void Account::addSurveyPayout(const ValueMap& payout) {
    player()["surveyPayouts"].asValueVector().emplace_back(payout);
    flush();
}

void Account::forgetSurveyPayouts(const std::function<bool(const ValueMap& payout)>& drop) {
    if (!player().contains("surveyPayouts")) return;
    if (std::erase_if(player()["surveyPayouts"].asValueVector(),
                      [&](const Value& payout) { return drop(payout.asValueMap()); }) > 0) {
        flush();
    }
}

void Account::changeSurveyPayouts(const std::function<bool(ValueMap& payout)>& change) {
    if (!player().contains("surveyPayouts")) return;
    bool changed = false;
    for (Value& payout : player()["surveyPayouts"].asValueVector()) changed |= change(payout.asValueMap());
    if (changed) flush();
}

int Account::nextSurveyPayout() {
    return nextNumber("surveyPayouts");
}

int Account::nextNumber(const char* counter) {
    const int number = intForKey(fields_, counter) + 1;
    fields_[counter] = number;
    flush();
    return number;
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
    player()["lastActiveTime"] = event.receivedAt;

    if (data.contains("conversationHistory")) {
        historiesOf(npcId)[stringForKey(data, "conversationId")] =
            ValueMap{{"archive", stringForKey(data, "conversationHistory")},
                     {"hash", stringForKey(data, "conversationHistoryHash")},
                     {"timestamp", doubleForKey(data, "conversationHistoryTimestamp")}};
    }
    switch (event.type) {
        case RequestType::UiSaveGame: player()["uiSave"] = data; break;
        case RequestType::NpcReset: historiesOf(npcId).clear(); break;
        case RequestType::NpcRematched:
            if (!boolForKey(data, "keepChatHistory")) historiesOf(npcId).clear();
            break;
        case RequestType::StoryConversationReset:
            for (auto& [npc, chats] : player()["histories"].asValueMap()) {
                chats.asValueMap().erase(stringForKey(data, "conversationId"));
            }
            break;
        case RequestType::SwitchNpcs:
            historiesOf(valueForKey(data, "previousNpcId")).clear();
            for (const auto& [conversation, archive] : valueMapForKey(data, "changedHistory")) {
                historiesOf(valueForKey(data, "newNpcId"))[conversation] = ValueMap{{"archive", archive}};
            }
            break;
        case RequestType::ChangeUdid:
            // The device goes on as the same player under its new id.
            if (const std::string udid = stringForKey(data, "newUdid"); !udid.empty() && !current_.empty()) {
                fields_["devices"].asValueMap()[udid] = current_;
            }
            break;
        default: break;
    }
}

void Account::flush() {
    fields_["current"] = current_;
    fields_["device"] = device_;
    store(folder_ + kAccountFile, json::fromValueMap(fields_));
}

std::optional<std::string> Account::uiSaveMissingFrom(const ValueMap& firstCommunication) const {
    const ValueMap& kept = valueMapForKey(player(), "uiSave");
    if (stringForKey(kept, "uiSavegameHash") == stringForKey(firstCommunication, "uiSavegameHash")) return std::nullopt;
    return tryGetString(kept, "uiSaveGame");
}

ValueMap Account::historiesMissingFrom(const ValueMap& clientHashes) const {
    ValueMap missing;
    for (const auto& [npc, chats] : valueMapForKey(player(), "histories")) {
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

const ValueMap& Account::player() const {
    return valueMapForKey(valueMapForKey(fields_, "players"), current_);
}

ValueMap& Account::historiesOf(const Value& npcId) {
    return player()["histories"].asValueMap()[npcId.asString()].asValueMap();
}

std::string Account::savedGamePath(const std::string& username) const {
    return folder_ + kSavedGameFile + (username.empty() ? "" : "-" + username) + ".json";
}

}  // namespace host
