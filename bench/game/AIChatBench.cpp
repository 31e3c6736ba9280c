// What the chat with an AI character costs as the exchanges that the relay keeps grow: opening it on the newest of
// them, taking every one of them up as the player scrolls back, and the frames of a thread that holds them all.

#include <benchmark/benchmark.h>

#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/state/AICharactersState.h"
#include "ai_characters/state/AITextingResponseType.h"
#include "bench/support/RunningGame.h"
#include "bench/support/Runs.h"

namespace {

constexpr int kJuno = 88002;
/// Enough for the longest history, at a finger's pace.
constexpr int kMostDragsPerExchange = 2;

/// Matched with Juno, with that many exchanges behind them.
host::SamplePlayer chattingWithJuno(int exchanges) {
    return host::returningPlayer().withAICharacters().chattingWithJuno(exchanges).with([] {
        AICharactersState& state = AICharactersState::get();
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
        if (!bench::scrollBackAndFling(game, 0.5f, 0.8f, everythingShown, exchanges * kMostDragsPerExchange, takingUp,
                                       flinging)) {
            return state.SkipWithError("The history did not come");
        }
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
    ->Apply(bench::runs<1, 3>)
    ->Unit(benchmark::kMillisecond);

}  // namespace
