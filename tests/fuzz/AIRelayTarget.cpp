// A frame from the AI characters' relay, arriving on the socket of a chat with an AI character that is open.

#include "Base/content/Parameters.h"
#include "Base/util/JsonHelpers.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "ai_characters/state/AICharactersNPCState.h"
#include "ai_characters/state/AICharactersState.h"
#include "engine/core/Files.h"
#include "host/app/SamplePlayer.h"
#include "matching/deck/MatchState.h"
#include "shell/app/GameApp.h"
#include "shell/state/UIGameState.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/WholeGame.h"
#include "tests/support/Paths.h"

using namespace engine;

namespace {

/// Long enough for the frame to be handled, and for what it sent to be answered.
constexpr double kSettleTime = 0.5;
/// Juno, whom a player meets only as an AI.
constexpr int kCharacter = 88002;

AICharactersController& characters() {
    return AICharactersController::get();
}

/// A frame that ends the chat has the next input find it opened anew.
class AIRelayTarget : public FuzzTarget {
public:
    AIRelayTarget() {
        // The shipped parameters keep the characters from a returning player: these let her in, at every login.
        ValueMap parameters =
            orvautils::json::toValueMap(readFile(buildPath("content/pack/parameters.json")).value()).value();
        parameters["aiCharacters"].asValueMap()["requirements"] = ValueMap{};
        game_.phone.server().offerContent("parameters", orvautils::json::fromValueMap(parameters));
    }

    bool run(std::string_view input) override {
        startIfNeeded();
        game_.phone.server().sendRelayFrame(std::string(input));
        game_.player.wait(kSettleTime);
        return game_.phone.isRunning();
    }

    /// What the relay sends in a chat: the session's start, an answer with its emotion and end, the player's choices,
    /// a trigger's and a ping's answers, a page of earlier exchanges and a deletion's answer.
    std::vector<std::string> seeds() override {
        std::vector<std::string> frames;
        game_.phone.server().onRelayFrame = [&frames](const std::string& bytes) { frames.push_back(bytes); };
        startIfNeeded();
        const int finished = characters().activeNPCState->finishedInteractionsCount;
        characters().sendPlayerTextMessage("Hi! Do you like cats?");
        game_.player.until([finished] { return characters().activeNPCState->finishedInteractionsCount > finished; },
                           "the answer");
        characters().requestPlayerChoices();
        InworldConnectionManager& relay = *characters().getConnectionManager();
        relay.sendTrigger("greeting");
        relay.sendRequest(InworldMessageType::Ping, {});
        relay.requestPreviousInteractions(std::nullopt, std::nullopt);
        game_.player.wait(kSettleTime);
        relay.deleteConversation(kCharacter);
        game_.player.wait(kSettleTime);
        game_.phone.server().onRelayFrame = {};
        return frames;
    }

private:
    bool isChatting() {
        return game_.phone.isRunning() && GameApp::get().gameStarted && characters().activeNPCState &&
               !characters().isLoading() && characters().isConnectedToInWorld();
    }

    void startIfNeeded() {
        if (isChatting()) return;
        if (game_.phone.isRunning()) game_.phone.terminate();
        game_.phone.launch(host::returningPlayer().with([] {
            UIGameState::get().aiCharactersTutorialShown = true;
            Parameters::get().parameterMaps["parameters"]["aiCharacters"].asValueMap()["requirements"] = ValueMap{};
            MatchState::get().firstBatch = false;
            characters().importParameters();
        }));
        game_.player.untilGameStarts();
        if (AICharactersState::get().getMatchedNPCState(kCharacter)) {
            characters().startConversation(kCharacter);
        } else {
            characters().matchAndStartConversation(kCharacter);
        }
        game_.player.until([this] { return isChatting(); }, "the chat to open");
    }

    WholeGame game_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("ai-relay", AIRelayTarget);
