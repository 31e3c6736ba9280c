// The game's own work in the frames that matter: opening any screen, scrolling a long thread, and what stays in memory
// from one reload to the next. Rasterising is left out, since a phone's GPU does it.

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Base/content/GameProfile.h"
#include "Base/layout/QELLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/JsonHelpers.h"
#include "bench/support/RunningGame.h"
#include "bench/support/Runs.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "shell/app/GameApp.h"
#include "shell/loading/LoadingScene.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "texting/history/ChatMessages.h"
#include "texting/thread/TextingMenu.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kSam = 1001;
constexpr int kBuildsOfEachLayout = 5;
constexpr int kMessagesPerChapter = 10;

/// His and the player's in turn, of the lengths that his chapters have.
constexpr const char* kSamsLines[] = {
    "Morning! The first tray of cinnamon knots just came out.",
    "Save me one?",
    "Already did. It is wrapped in paper with your name on it, badly spelled.",
    "You know how to win someone over.",
    "Flour on my nose, a warm knot in your hand. That is the whole plan.",
    "Ha",
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The layouts of the pack: its files that hold a list of node records.
std::vector<std::string> layoutFiles() {
    std::vector<std::string> layouts;
    for (const auto& entry : fs::directory_iterator(bench::contentFolder() + "/pack")) {
        if (entry.path().extension() != ".json") continue;
        const auto record = orvautils::json::toValueMap(readFile(entry.path().string()).value_or(""));
        if (record && record->contains("children")) layouts.push_back(entry.path().stem().string() + ".plist");
    }
    std::ranges::sort(layouts);
    return layouts;
}

/// Builds the layout over the main screen and draws a frame of it: the work of the frame in which a screen opens.
double millisecondsToShow(const std::string& layout) {
    const auto start = std::chrono::steady_clock::now();
    QELLayer* screen = QELLayer::create(layout);
    if (screen) {
        screen->attachLayout();
        Director::get().getRunningScene()->addChild(screen);
    }
    Director::get().mainLoop();
    const double milliseconds = millisecondsSince(start);
    if (screen) screen->removeFromParent();
    Director::get().mainLoop();
    return milliseconds;
}

/// Every layout of the game, once its files and pictures are cached: the slowest, by the median of a few builds.
void BuildEveryLayout(benchmark::State& state) {
    bench::RunningGame game;
    const std::vector<std::string> layouts = layoutFiles();
    std::string slowest;
    double slowestMilliseconds = 0;
    double total = 0;
    for (auto _ : state) {
        for (const std::string& layout : layouts) {
            millisecondsToShow(layout);
            std::vector<double> builds;
            for (int i = 0; i < kBuildsOfEachLayout; ++i) builds.push_back(millisecondsToShow(layout));
            const double milliseconds = bench::percentile(builds, 0.5);
            total += milliseconds;
            if (milliseconds > slowestMilliseconds) slowestMilliseconds = milliseconds, slowest = layout;
        }
    }
    state.counters["layouts"] = static_cast<double>(layouts.size());
    state.counters["slowest_ms"] = slowestMilliseconds;
    state.counters["mean_ms"] = total / static_cast<double>(layouts.size() * state.iterations());
    state.SetLabel(slowest);
}

BENCHMARK(bench::guarded<BuildEveryLayout>)
    ->Name("BuildEveryLayout")
    ->Apply(bench::runs<1, 3>)
    ->Unit(benchmark::kMillisecond);

/// Sam's two first chapters are read, and the second left a thread of that many messages, his and the player's in
/// turn, of the lengths that his chapters have.
host::SamplePlayer withThreadOf(int messages) {
    return host::returningPlayer().with([messages] {
        ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(kSam), QRSTime::currentTimeServer());
        NPCState& sam = *NPCState::get(kSam);
        for (int chapter = 0; chapter < 2; ++chapter) sam.finishConversation(QRSTime::currentTimeServer());

        ChatMessages::Messages history;
        for (int i = 0; i < messages; ++i) {
            const auto line = makeManaged<StoryInstructionProfileDialogueLineTexting>();
            line->character = i % 2 == 0 ? kSam : 0;
            line->text = kSamsLines[i % std::size(kSamsLines)];
            history.emplace_back(line.get());
        }
        ChatMessages().save(kSam, 1, &history);
    });
}

/// Sam's chapters, that many of ten messages each, read and kept: the thread opens on the newest and takes the older
/// ones up as the player scrolls back.
host::SamplePlayer withChaptersOf(int chapters) {
    return host::returningPlayer().with([chapters] {
        ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(kSam), QRSTime::currentTimeServer());
        NPCState& sam = *NPCState::get(kSam);
        ChatMessages messages;
        for (int chapter = 0; chapter < chapters; ++chapter) {
            ChatMessages::Messages history;
            for (int i = 0; i < kMessagesPerChapter; ++i) {
                const auto line = makeManaged<StoryInstructionProfileDialogueLineTexting>();
                line->character = i % 2 == 0 ? kSam : 0;
                line->text = kSamsLines[(chapter + i) % std::size(kSamsLines)];
                history.emplace_back(line.get());
            }
            messages.save(kSam, chapter, &history);
            sam.finishConversation(QRSTime::currentTimeServer());
        }
    });
}

/// Opens the thread on the newest chapter, scrolls back until every chapter is on it, and flings the whole thread up
/// and down.
void NPCChatHistory(benchmark::State& state) {
    const auto chapters = static_cast<int>(state.range(0));
    bench::RunningGame game(withChaptersOf(chapters));
    host::Player& player = game.player;

    bench::FrameTimes opening, takingUp, flinging;
    for (auto _ : state) {
        player.tap("tab_2");
        player.wait(1);
        game.takeFrameTimes();
        player.tap("Sam Whitaker");
        player.until("ConversationEndMenu");
        player.tap("exitButton");
        player.untilGone("ConversationEndMenu");
        player.wait(1);
        opening.append(game.takeFrameTimes());

        const engine::Node& thread = TextingMenu::get(true)->node("bubbleSpace");
        const int messages = chapters * kMessagesPerChapter;
        const auto everyChapterOn = [&thread, messages] { return thread.getChildrenCount() >= messages; };
        if (!bench::scrollBackAndFling(game, 0.8f, 0.7f, everyChapterOn, messages, takingUp, flinging)) {
            return state.SkipWithError("The older chapters did not come");
        }
        player.tap("backButton");
        player.until("ChatMenu");
    }
    bench::count(state, opening, "open_");
    bench::count(state, takingUp, "history_");
    bench::count(state, flinging);
    state.counters["messages"] = chapters * kMessagesPerChapter;
}

BENCHMARK(bench::guarded<NPCChatHistory>)
    ->Name("NPCChatHistory")
    ->Arg(10)
    ->Arg(100)
    ->Apply(bench::runs<1, 3>)
    ->Unit(benchmark::kMillisecond);

/// Flings the thread up and down, and times the frames in which it moves.
void ScrollThread(benchmark::State& state) {
    bench::RunningGame game(withThreadOf(static_cast<int>(state.range(0))));
    host::Player& player = game.player;
    player.tap("tab_2");
    player.tap("Sam Whitaker");
    player.until("ConversationEndMenu");
    player.tap("exitButton");
    player.untilGone("ConversationEndMenu");
    player.wait(1);
    game.takeFrameTimes();

    bench::FrameTimes frames;
    for (auto _ : state) {
        for (int drag = 0; drag < 6; ++drag) player.drag({0.8f, 0.3f}, {0.8f, 0.7f}, 0.5);
        for (int drag = 0; drag < 6; ++drag) player.drag({0.8f, 0.7f}, {0.8f, 0.3f}, 0.5);
        frames.append(game.takeFrameTimes());
    }
    bench::count(state, frames);
}

BENCHMARK(bench::guarded<ScrollThread>)
    ->Name("ScrollThread")
    ->Arg(200)
    ->Arg(2'000)
    ->Apply(bench::runs<3, 2>)
    ->Unit(benchmark::kMillisecond);

/// What the process holds once the game has started again, without the memory that the allocator keeps for later.
double settledMiB(host::Player& player) {
    player.wait(2);
    malloc_trim(0);
    return bench::residentMiB();
}

/// False when the game did not go through the loading scene to a new game scene.
bool reload(host::Player& player) {
    const GameScene* before = &GameScene::get();
    GameApp::get().reloadGame();
    player.step();
    const bool loading = dynamic_cast<LoadingScene*>(Director::get().getRunningScene()) != nullptr;
    player.untilGameStarts();
    return loading && &GameScene::get() != before;
}

/// Ten reloads, as when the player comes back after a long time away.
void ReloadTenTimes(benchmark::State& state) {
    bench::RunningGame game;
    for (auto _ : state) {
        if (!reload(game.player)) return state.SkipWithError("The game did not reload");
        const double first = settledMiB(game.player);
        for (int count = 2; count <= 10; ++count) {
            if (!reload(game.player)) return state.SkipWithError("The game did not reload");
        }
        const double tenth = settledMiB(game.player);
        state.counters["first_MiB"] = first;
        state.counters["tenth_MiB"] = tenth;
        state.counters["growth_percent"] = (tenth / first - 1) * 100;
    }
}

BENCHMARK(bench::guarded<ReloadTenTimes>)
    ->Name("ReloadTenTimes")
    ->Apply(bench::runs<1, 2>)
    ->Unit(benchmark::kMillisecond);

}  // namespace
