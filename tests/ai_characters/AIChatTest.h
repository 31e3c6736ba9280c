#pragma once

#include "Base/util/JsonHelpers.h"
#include "ai_characters/relay/InworldMessageType.h"
#include "engine/core/Files.h"
#include "tests/ai_characters/AICharactersTest.h"
#include "tests/support/Paths.h"

/// A chat with an AI character over the stand-in relay. The server ships parameters that switch the feature on, so
/// that it stays on after a restart.
class AIChatTest : public AICharactersTest {
protected:
    using Message = InworldMessageType;
    using AICharactersTest::AICharactersTest;

    void SetUp() override { offerParameters({}); }

    /// The shipped parameters with the feature on and these keys of "aiCharacters" changed, from the next login on.
    void offerParameters(const engine::ValueMap& changes) {
        engine::ValueMap parameters =
            orvautils::json::toValueMap(engine::readFile(buildPath("content/pack/parameters.json")).value()).value();
        engine::ValueMap& section = parameters["aiCharacters"].asValueMap();
        section["requirements"] = engine::ValueMap{};
        for (const auto& [key, value] : changes) section[key] = value;
        server.offerContent("parameters", orvautils::json::fromValueMap(parameters));
    }

    host::AIRelay& relay() { return server.relay(); }
    const std::vector<host::AIRelay::Interaction>& relayHistory(int characterId) {
        return relay().history(server.username(), characterId);
    }

    /// Matches for the first time and waits until the chat is open.
    void matchAndChat(int characterId) {
        characters().matchAndStartConversation(characterId);
        untilChatting();
    }
    void untilChatting() {
        player.until([] { return characters().activeNPCState && !characters().isLoading(); }, "the chat to load");
    }
    /// Says something, and waits until the character has answered it.
    void say(const std::string& text) {
        const int finished = characters().activeNPCState->finishedInteractionsCount;
        characters().sendPlayerTextMessage(text);
        player.until([finished] { return characters().activeNPCState->finishedInteractionsCount > finished; },
                     "the answer");
    }
    static const std::vector<AICharactersInteraction>& loaded() {
        return characters().activeNPCState->loadedInteractions;
    }
};
