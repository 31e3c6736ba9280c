// The game's own work in the frames of the two mini-games while their cards move: turning pairs on the memory board,
// and dealing and opening cards on the fan-gifts table.

#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Base/content/Parameters.h"
#include "Base/util/Shuffle.h"
#include "Base/util/SqRandom.h"
#include "bench/support/RunningGame.h"
#include "bench/support/Runs.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/game/FanGiftsMenu.h"
#include "minigames/memory/MemoryGameController.h"
#include "npcs/state/ActiveConversationsState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

constexpr int kGames = 3;
constexpr int kFanGiftCards = 4;

/// A player who may play both games, past their tutorials and with every random source seeded.
host::SamplePlayer miniGamesPlayer() {
    return host::returningPlayer().with([] {
        ActiveConversationsState::get().chaptersRead = 3;
        UIGameState::get().firstTimePlayingDailyMemory = false;
        PlayerState::get().fanGiftsStarted = true;
        UIGameState::get().didFanGiftsAutomaticOpen = true;
        SqRandom::seed(1);
        getRandomEngine().seed(1);
        getCardTiltEngine().seed(1);
        // Every card of the fan gifts holds gems, so that no heartbreak ends a game before its cards are open.
        ValueMap& fanGifts = Parameters::get().parameterMaps["parameters"]["fanGifts"].asValueMap();
        ValueMap levels;
        for (int level = 1; level <= kFanGiftCards + 1; ++level)
            levels[std::to_string(level)] = ValueMap{{"type", "gemsOnly"}};
        fanGifts["levelLists"] = ValueMap{{"firstTimePlaying", levels}, {"normal", levels}};
        fanGifts["gemsOnly"] = ValueMap{{"chances", ValueMap{{"gems", 1}}}};
        MemoryGameController::get().importParameters();
        FanGiftsController::get().importParameters();
    });
}

/// In a game of a mini-games player, taps a game's button in the games tab and plays `round` once an iteration; the
/// frames that it appends are the figure.
template <class Round>
void timeFramesOf(benchmark::State& state, const char* button, Round round) {
    bench::RunningGame game(miniGamesPlayer());
    bench::FrameTimes frames;
    for (auto _ : state) {
        game.player.tap("tab_3");
        game.player.wait(1);
        game.player.scrollTo(button);
        game.player.tap(button);
        round(game, frames);
    }
    bench::count(state, frames);
}

void turnCard(host::Player& player, int position) {
    player.tap("cardButton_" + std::to_string(position));
    player.wait(0.6);
}

/// Plays whole memory games, a mismatch and then every pair, and times the frames from the shuffle to the last pair's
/// fade.
void MemoryBoard(benchmark::State& state) {
    timeFramesOf(state, "playButton", [](bench::RunningGame& game, bench::FrameTimes& frames) {
        host::Player& player = game.player;
        for (int round = 0; round < kGames; ++round) {
            if (round > 0) player.tap("PLAY AGAIN");
            player.until("MiniGameEnterMenu");
            game.takeFrameTimes();
            player.wait(2.5);  // After a game the cards are shuffled first.
            player.tap("MiniGameEnterMenu");
            player.wait(1);
            const std::vector<MemoryGameCard>& deal = MemoryGameController::get().getDeal();
            std::vector<std::pair<int, int>> pairs;
            for (int first = 0; first < static_cast<int>(deal.size()); ++first) {
                for (int second = first + 1; second < static_cast<int>(deal.size()); ++second) {
                    if (deal[first] == deal[second]) pairs.emplace_back(first, second);
                }
            }
            turnCard(player, pairs[0].first);
            turnCard(player, pairs[1].first);
            for (const auto& [first, second] : pairs) {
                turnCard(player, first);
                turnCard(player, second);
                player.wait(0.3);
            }
            frames.append(game.takeFrameTimes());
            player.until("MemoryGameEndMenu");
            player.wait(1);
        }
    });
}

BENCHMARK(bench::guarded<MemoryBoard>)->Name("MemoryBoard")->Apply(bench::runs<1, 3>)->Unit(benchmark::kMillisecond);

/// Enters the fan gifts from the games tab and opens cards, timing the frames from the deal to the last card.
void FanGiftsTable(benchmark::State& state) {
    timeFramesOf(state, "playButtonHolder", [](bench::RunningGame& game, bench::FrameTimes& frames) {
        host::Player& player = game.player;
        player.until("FanGiftsMenu");
        game.takeFrameTimes();
        player.wait(2);
        for (int card = 0; card < kFanGiftCards; ++card) {
            player.tap("cardButton_" + std::to_string(card));
            player.wait(2.5);
        }
        frames.append(game.takeFrameTimes());
    });
}

BENCHMARK(bench::guarded<FanGiftsTable>)
    ->Name("FanGiftsTable")
    ->Apply(bench::runs<1, 3>)
    ->Unit(benchmark::kMillisecond);

}  // namespace
