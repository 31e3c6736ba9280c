// What the chat with an AI character costs as the exchanges that the relay keeps grow: opening it on the newest of
// them, taking every one of them up as the player scrolls back, and the frames of a thread that holds them all.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Base/server/QRSTime.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/state/AICharactersNPCState.h"
#include "ai_characters/state/AICharactersState.h"
#include "ai_characters/state/AITextingResponseType.h"
#include "bench/support/RunningGame.h"
#include "host/server/AIRelay.h"
#include "host/server/StandInServer.h"

namespace {

constexpr int kJuno = 88002;
/// Enough for the longest history, at a finger's pace.
constexpr int kMostDragsPerExchange = 2;

/// Juno's side of a chat, in turns, of the lengths that her lines have.
std::vector<host::AIRelay::Interaction> chatWithJuno(int exchanges) {
    const char* const kPlayer[] = {"Hi Juno!", "What can you see through the telescope tonight?", "That sounds lovely",
                                   "Are you free this weekend?"};
    const std::vector<std::string> kJunos[] = {
        {"Hey you! I was just setting up the telescope on the roof.", "Want to guess what is up there tonight?"},
        {"Saturn, if the clouds behave. Its rings look like a tiny hat."},
        {"It is. Bring a blanket next time, the roof gets cold after midnight.", "And snacks. Always snacks."},
        {"I might be. What did you have in mind?"},
    };
    std::vector<host::AIRelay::Interaction> chat;
    chat.reserve(exchanges);
    for (int i = 0; i < exchanges; ++i) {
        chat.push_back({.playerMessage = kPlayer[i % std::size(kPlayer)],
                        .aiMessages = kJunos[i % std::size(kJunos)],
                        .timestamp = QRSTime::currentTimeServer() - exchanges + i});
    }
    return chat;
}

/// Matched with Juno, with that many exchanges behind them.
host::SamplePlayer chattingWithJuno(int exchanges) {
    return host::returningPlayer().withAICharacters().with([exchanges] {
        AICharactersState& state = AICharactersState::get();
        state.createNPCState(kJuno, QRSTime::currentTimeServer()).finishedInteractionsCount = exchanges;
        state.remainingInteractionsCount = 20;
        state.textingResponseType = AITextingResponseType::Typing;
    });
}

AICharactersController& characters() {
    return AICharactersController::get();
}

/// Opens the chat, scrolls back until every exchange is on the thread, and flings the whole thread up and down.
void AIChatHistory(benchmark::State& state) {
    const auto exchanges = static_cast<int>(state.range(0));
    bench::RunningGame game(chattingWithJuno(exchanges));
    host::Player& player = game.player;
    host::StandInServer& server = player.phone().server;
    server.relay().keep(server.username(), kJuno, chatWithJuno(exchanges));

    bench::FrameTimes opening, takingUp, flinging;
    for (auto _ : state) {
        game.takeFrameTimes();
        characters().startConversation(kJuno);
        player.until([] { return characters().activeNPCState && !characters().isLoading(); }, "the chat to load");
        player.wait(1);
        opening.append(game.takeFrameTimes());

        const auto everythingShown = [exchanges] {
            return characters().textingMenu->displayedInteractionCount >= exchanges;
        };
        for (int drag = 0; !everythingShown(); ++drag) {
            if (drag == exchanges * kMostDragsPerExchange) return state.SkipWithError("The history did not come");
            player.drag({0.5f, 0.3f}, {0.5f, 0.8f}, 0.1);
        }
        player.wait(1);
        takingUp.append(game.takeFrameTimes());

        for (int drag = 0; drag < 6; ++drag) player.drag({0.5f, 0.7f}, {0.5f, 0.3f}, 0.5);
        for (int drag = 0; drag < 6; ++drag) player.drag({0.5f, 0.3f}, {0.5f, 0.7f}, 0.5);
        flinging.append(game.takeFrameTimes());
        characters().stopConversation();
        player.wait(1);
    }
    bench::count(state, opening, "open_");
    bench::count(state, takingUp, "history_");
    bench::count(state, flinging);
    state.counters["exchanges"] = exchanges;
}

BENCHMARK(bench::guarded<AIChatHistory>)
    ->Name("AIChatHistory")
    ->Arg(100)
    ->Arg(1'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
