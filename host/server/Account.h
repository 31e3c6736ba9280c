#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "host/server/Protocol.h"

namespace host {

/// What the stand-in server keeps of its one player, in a folder: the name, the saved game, the UI save and the chat
/// histories. The real server rebuilds the saved game from the requests; this one is handed it whole.
class Account {
public:
    /// A saved game that holds nothing but its session.
    static constexpr const char* kBareNewPlayersGame = R"({"gameState":{"sessionState":{"__class__":"SessionState"}}})";

    /// `newPlayersGame` is the JSON that a player without a saved game is served.
    explicit Account(std::string folder, std::string newPlayersGame = kBareNewPlayersGame);

    /// Opens the account if it is new, or was deleted.
    void logIn(std::string_view deviceId);
    std::string username() const;
    /// Forgets everything, and takes no saved game until the next login.
    void erase();

    /// As JSON. A new player has one too.
    std::string savedGame() const;
    void setSavedGame(std::string_view json);

    /// Notes the id, and says whether it is one of the recent ones.
    bool isRepeat(const std::string& requestId);
    /// Keeps or drops the files that an event carries or ends. Call `flush` afterwards.
    void record(const Request& event);
    void flush();

    // A client is sent only what it lacks: its own files are never older than what it has uploaded.
    std::optional<std::string> uiSaveMissingFrom(const engine::ValueMap& firstCommunication) const;
    engine::ValueMap historiesMissingFrom(const engine::ValueMap& clientHashes) const;

private:
    /// The NPC's chats, by conversation id.
    engine::ValueMap& historiesOf(const engine::Value& npcId);

    const std::string folder_;
    const std::string newPlayersGame_;
    engine::ValueMap fields_;
    bool deleted_ = false;
};

}  // namespace host
