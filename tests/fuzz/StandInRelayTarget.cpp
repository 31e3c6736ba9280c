// A frame that reaches the stand-in relay from a client on "/session", decoded as the stand-in server decodes it.

#include "Base/server/connection/WebSocketManager.h"
#include "Base/util/Encryption.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Files.h"
#include "host/server/AIRelay.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Paths.h"

using namespace engine;
using orvautils::encryption::base64Encode;

namespace {

using Message = InworldMessageType;

/// Juno, and the socket that the frames come in on.
constexpr int kCharacter = 88002;
constexpr host::AIRelay::SocketId kSocket = 1;

std::string encoded(Message type, ValueMap data) {
    return WebSocketManager::encodeMsgPack(
        {{"header", ValueMap{{"messageType", static_cast<int>(type)}}}, {"data", std::move(data)}});
}

/// One relay for every input, with a chat open on the socket, so that what one frame leaves the next one meets.
class StandInRelayTarget : public FuzzTarget {
public:
    StandInRelayTarget() : relay_(readFile(buildPath("content/pack/aiRelayPersonalities.json")).value_or("")) {}

    bool run(std::string_view input) override {
        send(sessionInit());
        bool accepted = true;
        for (const ValueMap& frame : send(std::string(input))) {
            if (intForKey(valueMapForKey(frame, "header"), "messageType") == static_cast<int>(Message::Error)) {
                accepted = false;
            }
        }
        // Whatever came, the relay goes on.
        if (send(encoded(Message::Ping, {})).empty()) std::abort();
        return accepted;
    }

    /// What the game sends in a chat, in the shape that it gives each message: the session's start, the player's
    /// texts, a profile, a trigger, the choices, pages of earlier exchanges, a ping and a deletion.
    std::vector<std::string> seeds() override {
        std::vector<std::string> frames = {sessionInit()};
        for (const char* text : {"Hello Juno", "What are you looking at in the sky tonight?", "I'm so stressed out",
                                 "Are you more mountains or beach?", "Good night, Juno"}) {
            frames.push_back(encoded(Message::Text, {{"playerMessage", base64Encode(text)}}));
        }
        frames.push_back(encoded(Message::PlayerProfileUpdated,
                                 {{"playerName", "Robin"},
                                  {"playerProfileFields", ValueMap{{"age", "27"}, {"city", "Lisbon"}}},
                                  {"textingResponseType", 1}}));
        frames.push_back(encoded(Message::PlayerProfileUpdated, {{"textingResponseType", 2}}));
        frames.push_back(encoded(Message::Trigger, {{"triggerName", "greeting"}}));
        frames.push_back(encoded(Message::PlayerChoices, {}));
        frames.push_back(encoded(Message::PreviousInteractions, {}));
        frames.push_back(encoded(Message::PreviousInteractions, {{"interactionIndex", 3}}));
        frames.push_back(encoded(Message::PreviousInteractions, {{"interactionIndex", 1}, {"interactionCount", 1}}));
        frames.push_back(encoded(Message::Ping, {}));
        frames.push_back(encoded(Message::DeleteConversation, {{"characterId", kCharacter}, {"username", "alex"}}));
        return frames;
    }

private:
    static std::string sessionInit() {
        return encoded(Message::SessionInit, {{"playerName", "Alex"},
                                              {"characterId", kCharacter},
                                              {"inworldCharacterId", "workspaces/lumiq/characters/juno"},
                                              {"characterName", "Juno"},
                                              {"scene", "workspaces/lumiq/scenes/chat"},
                                              {"firstMessage", base64Encode("Hey! I just saw Saturn's rings.")},
                                              {"playerProfileFields", ValueMap{{"age", "27"}}},
                                              {"username", "alex"}});
    }

    /// What the relay sent back to the frame.
    std::vector<ValueMap> send(const std::string& bytes) {
        relay_.receive(kSocket, WebSocketManager::decodeMsgPack(bytes), ++now_);
        std::vector<ValueMap> answers;
        for (host::AIRelay::Outgoing& outgoing : relay_.takeDue(now_)) answers.push_back(std::move(outgoing.frame));
        relay_.takeDrops();
        return answers;
    }

    host::AIRelay relay_;
    double now_ = 1749643200;
};

}  // namespace

LUMIQ_FUZZ_TARGET("stand-in-relay", StandInRelayTarget);
