#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "host/server/Protocol.h"

namespace host {

/// What the stand-in server keeps of its players, in a folder: for each player the name, the saved game, the UI save
/// and the chat histories; which player each device plays as; and which player each linked social account belongs
/// to. The real server rebuilds the saved game from the requests; this one is handed it whole.
///
/// A folder without an account starts a new one. An account file that does not read is kept aside, and the account
/// starts again from the players' saved games, which are files of their own. A saved game that does not read as a whole
/// game with its player, or that holds what this game does not read back (a later version's classes, states and
/// members), is kept aside before the game's state takes its place, since the game played it as less.
///
/// One player is current: the one that the last login played as. Every operation but the linking ones is about that
/// player. Before the first login the current player has no name, and the first device to log in takes it over.
class Account {
public:
    /// A new player's saved game at its barest, which holds no game: the game makes hers from its parameters.
    static constexpr const char* kBareNewPlayersGame = R"({"__class__":"SaveGame"})";

    /// `newPlayersGame` is the JSON that a player without a saved game is served. `contentsNPCs` are the NPCs of the
    /// game's content whose states it keeps; without them, no saved game is kept aside for an NPC's sake.
    explicit Account(std::string folder, std::string newPlayersGame = kBareNewPlayersGame,
                     std::optional<std::set<int>> contentsNPCs = std::nullopt);

    /// Plays as the player that the device is bound to, and opens a new one for a device that is bound to none.
    void logIn(std::string_view deviceId);
    std::string username() const { return current_; }
    /// Forgets everything of the current player, and takes no saved game until the next login.
    void erase();

    /// As JSON. A new player has one too.
    std::string savedGame() const;
    /// False when it is not kept: it cannot be written, or the player is deleted.
    bool setSavedGame(std::string_view json);

    // Linked accounts. The ids are the hashes that the client sends, by kind ("googleId", "facebookId", "appleId").
    /// The players that any of the ids belongs to, each once, with the server time of their last request.
    engine::ValueVector playersLinkedTo(const engine::ValueMap& socialIds) const;
    /// Binds the ids, and the device of the current login, to the player. False for a name that the server does not
    /// know. The device plays as that player from its next login on.
    bool link(const engine::ValueMap& socialIds, const std::string& username);

    /// The classes that the states handed over hold, each with every member that they hold of it: what the game
    /// writes, and so reads back.
    using WhatTheGameWrites = std::map<std::string, std::set<std::string>, std::less<>>;

    /// A player whom another device plays, as she signed in there.
    struct OtherPlayer {
        std::string username;
        std::string savedGame;
        /// The ids of her accounts, as the client sends them.
        engine::ValueMap socialIds;
        /// Server time.
        double lastActiveTime = 0;
    };
    /// Keeps her, or replaces what was kept of her, and binds the ids to her. The current player stays current.
    void keep(const OtherPlayer& player);

    // The web shop's, for the current player. Each change is written at once.
    /// The purchases on the web shop that the game has not yet said that it credited.
    engine::ValueVector lumiqHubPurchases() const;
    void addLumiqHubPurchases(const engine::ValueVector& records);
    /// Notes that the game has been sent every purchase that waits.
    void markLumiqHubPurchasesSent();
    /// The game's word that it has credited what it was sent: those purchases wait no longer, and are kept as credited
    /// until a saved game of hers holds them.
    void creditSentLumiqHubPurchases();
    engine::ValueVector creditedLumiqHubPurchases() const;
    /// Forgets each waiting purchase and each credited one for which `drop` is true.
    void forgetLumiqHubPurchases(const std::function<bool(const engine::ValueMap& record, bool credited)>& drop);
    /// Lets `change` mend each purchase, waiting or credited; it says whether it changed it.
    void changeLumiqHubPurchases(const std::function<bool(engine::ValueMap& record)>& change);
    /// Server time of the web shop's last free gift to her; 0 for none.
    double webShopGiftTime() const;
    void setWebShopGiftTime(double time);
    /// The number of the web shop's next sale, to any player: never the same twice.
    int nextWebShopSale();

    // The survey wall's, for the current player. Each change is written at once.
    /// The survey payouts that no saved game of hers holds yet, each with its "payout_id" and "payout_amount".
    engine::ValueVector surveyPayouts() const;
    void addSurveyPayout(const engine::ValueMap& payout);
    /// Forgets each payout for which `drop` is true.
    void forgetSurveyPayouts(const std::function<bool(const engine::ValueMap& payout)>& drop);
    /// Lets `change` mend each payout; it says whether it changed it.
    void changeSurveyPayouts(const std::function<bool(engine::ValueMap& payout)>& change);
    /// The number of the next survey payout, to any player: never the same twice.
    int nextSurveyPayout();

    /// Notes the id, and says whether it is one of the recent ones.
    bool isRepeat(const std::string& requestId);
    /// Keeps or drops the files that an event carries or ends. Call `flush` afterwards.
    void record(const Request& event);
    void flush();

    // A client is sent only what it lacks: its own files are never older than what it has uploaded.
    std::optional<std::string> uiSaveMissingFrom(const engine::ValueMap& firstCommunication) const;
    engine::ValueMap historiesMissingFrom(const engine::ValueMap& clientHashes) const;

private:
    engine::ValueMap& player() { return fields_["players"].asValueMap()[current_].asValueMap(); }
    const engine::ValueMap& player() const;
    /// The NPC's chats, by conversation id.
    engine::ValueMap& historiesOf(const engine::Value& npcId);
    std::string savedGamePath(const std::string& username) const;
    void readAccountFile();
    /// The next of the numbers that the account counts under `counter`.
    int nextNumber(const char* counter);

    const std::string folder_;
    const std::string newPlayersGame_;
    const std::optional<std::set<int>> contentsNPCs_;
    WhatTheGameWrites written_;
    engine::ValueMap fields_;
    std::string current_;
    std::string device_;
    bool deleted_ = false;
};

}  // namespace host
