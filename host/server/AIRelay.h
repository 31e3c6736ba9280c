#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai_characters/relay/InworldMessageType.h"
#include "engine/core/Value.h"
#include "host/server/AIRelayCharacter.h"

namespace host {

/// The game server's relay on "/session", with the AI characters behind it. It speaks the relay's protocol exactly:
/// every frame is {"header": {"messageType"}, "data"}, texts in base64. The characters are rule-based
/// (AIRelayCharacter): no model, but their lines are written for them, so a chat reads like one.
///
/// It keeps each player's exchanges with each character, as the real relay does, and knows the player only by the
/// user name of the session init. This class knows no socket: the stand-in server hands it each frame and sends what
/// it returns. Main thread only.
///
/// Whatever a client sends, a frame that it cannot serve is answered with an error (type 0, "message"), and the next
/// frame is served as usual. What it keeps is bounded: the log, the chats, each chat's exchanges and the profiles.
class AIRelay {
public:
    using SocketId = int;
    using MessageType = InworldMessageType;

    /// One frame for a socket, and when it may leave, by the server's clock.
    struct Outgoing {
        SocketId socket;
        engine::ValueMap frame;
        double due = 0;
    };

    /// One exchange as the relay keeps it, texts plain.
    struct Interaction {
        std::string playerMessage;
        std::vector<std::string> aiMessages;
        int behaviour = 0;
        int strength = 0;
        double timestamp = 0;
        /// What the character made of the player's message, and chose to answer.
        AIRelayCharacter::Reading reading;
    };

    /// Gives the JSON of the characters' lines: {"characters": {id: personality}, "topicWords": {...},
    /// "messageKinds": {...}, "words": {...}} (AIRelayCharacter, MessageReader); empty, or not JSON, for none.
    using Personalities = std::function<std::string()>;

    /// The personalities are read when the first frame comes, so that a game that never opens a chat never reads
    /// them.
    explicit AIRelay(Personalities personalities);
    explicit AIRelay(std::string personalities) : AIRelay([json = std::move(personalities)] { return json; }) {}

    /// What a frame from the client leads to. Answers that must wait are queued (`takeDue`).
    void receive(SocketId socket, const engine::ValueMap& frame, double now);
    /// What was still to be sent there is dropped.
    void closed(SocketId socket);
    /// The frames whose time has come, in order.
    std::vector<Outgoing> takeDue(double now);
    /// Some frame may leave now.
    bool hasDue(double now) const { return !queue_.empty() && queue_.front().due <= now; }
    /// The sockets to cut now, as a failing network would.
    std::vector<SocketId> takeDrops() { return std::exchange(drops_, {}); }

    // What was received
    /// The data of every message of the type, in order of arrival.
    std::vector<engine::ValueMap> received(MessageType type) const;
    /// Every message's type, in order of arrival.
    std::vector<MessageType> receivedTypes() const;
    void clearLog() { log_.clear(); }
    const std::vector<Interaction>& history(const std::string& username, int characterId) const;
    /// Keeps these exchanges, oldest first, in place of the player's with the character: a chat that went on that long.
    void keep(const std::string& username, int characterId, std::vector<Interaction> interactions);

    // Test controls. Each lasts until it is undone.
    /// The next message of the type cuts its socket before anything is stored or answered.
    void dropOn(MessageType type) { dropOn_.insert(type); }
    /// Messages of the type go unanswered.
    void refuse(MessageType type) { refused_.insert(type); }
    void answerNormally(MessageType type) {
        refused_.erase(type);
        dropOn_.erase(type);
    }
    /// The next answer to a player message stops after this many texts: the rest, and the exchange's end, wait until
    /// the socket is gone. The relay has stored the exchange all the same.
    void holdAfterTexts(int count) { holdAfterTexts_ = count; }
    /// Every answer waits this many seconds.
    double replyDelay = 0;
    /// Picks among a character's lines; another seed makes another chat.
    unsigned seed = 0;
    /// The size of the page of exchanges that a history request without a count gets.
    static constexpr int kPageSize = 20;
    /// The longest player message, in bytes of text, that it answers.
    static constexpr std::size_t kMaxMessageBytes = 2000;
    /// What it keeps. A chat keeps its latest exchanges, still numbered from the first; the chat or profile that was
    /// used least recently goes first.
    static constexpr std::size_t kMaxLogged = 5000;
    static constexpr std::size_t kMaxExchanges = 1000;
    static constexpr std::size_t kMaxChats = 100;
    static constexpr std::size_t kMaxProfiles = 100;

private:
    struct Session {
        std::string username;
        int characterId = 0;
        engine::ValueMap data;
    };
    /// One player's chat with one character: its latest exchanges, and how many older ones were let go.
    struct Chat {
        int forgotten = 0;
        std::vector<Interaction> interactions;
        std::uint64_t lastUse = 0;
    };
    struct Profile {
        engine::ValueMap fields;
        std::uint64_t lastUse = 0;
    };
    using ChatKey = std::pair<std::string, int>;

    /// What is wrong with a frame of the type, for the error that answers it; empty when it can be served.
    static std::string faultOf(MessageType type, const engine::ValueMap& data, bool inSession);
    /// What is wrong with the data of a frame of the type that a session may send; empty when nothing is.
    static std::string faultOfData(MessageType type, const engine::ValueMap& data);
    void answer(SocketId socket, MessageType type, engine::ValueMap data, double now);
    void reply(SocketId socket, MessageType type, const engine::ValueMap& data, double now);
    static engine::ValueMap previousInteractions(const Chat& chat, const engine::ValueMap& request);
    void chat(SocketId socket, const Session& session, const std::string& playerMessage, double now);
    void updateProfile(const std::string& username, const engine::ValueMap& data);
    Chat& chatOf(const ChatKey& key);
    const AIRelayCharacter* characterOf(const Session& session) const;
    /// Makes the characters from their personalities, the first time only.
    void readPersonalities();

    /// Until they are read.
    Personalities personalities_;
    std::map<int, AIRelayCharacter> characters_;
    std::map<SocketId, Session> sessions_;
    std::map<ChatKey, Chat> chats_;
    std::map<std::string, Profile> profiles_;
    /// Counts every use of a chat or a profile, so that the least recent can go.
    std::uint64_t uses_ = 0;
    std::deque<std::pair<MessageType, engine::ValueMap>> log_;
    std::vector<Outgoing> queue_;
    std::vector<SocketId> drops_;
    std::set<MessageType> dropOn_;
    std::set<MessageType> refused_;
    std::optional<int> holdAfterTexts_;
};

}  // namespace host
