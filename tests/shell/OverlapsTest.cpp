// Loading, downloading, backgrounding and reloading, on top of one another. The player's operations hold the clock
// while a worker, a download or a socket is busy, so that a test is the same on every machine; here the phone is driven
// frame by frame without that wait, and the workers really run beside the main thread. Run it under ThreadSanitizer:
//
//     JOBS=3 scripts/test --threads Overlaps
//
// In CI a few seeds play a few dozen steps each. For a long run, set how many seeds and how many steps each plays:
//
//     LUMIQ_OVERLAP_SEEDS=20 LUMIQ_OVERLAP_STEPS=400 JOBS=3 scripts/test --threads Overlaps

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "Base/alerts/NativeAlertHandler.h"
#include "Base/content/Tables.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "host/java/Dialogs.h"
#include "shell/app/GameApp.h"
#include "shell/loading/LoadingScene.h"
#include "tests/support/Environment.h"
#include "tests/support/GameTest.h"
#include "tests/support/Gate.h"
#include "tests/support/Paths.h"

using namespace engine;

namespace {

const int kSeeds = fromEnvironment("LUMIQ_OVERLAP_SEEDS", 3);
const int kSteps = fromEnvironment("LUMIQ_OVERLAP_STEPS", 40);
constexpr float kProgressTablesLoading = 25;
constexpr int kFirstNewSign = 900;
/// On average, the game must reach the main screen once in so many steps.
constexpr int kStepsBetweenChecks = 10;

/// The socket drops after the chat histories were asked for, and before their reply: once the session is established,
/// and once while the first communication still waits for its reply, which begins the login again.
class LostChatHistories : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(LostChatHistories, AreAskedForAgainOnTheNextSocket) {
    const bool beforeTheSessionIsEstablished = GetParam();
    bool held = false;
    if (beforeTheSessionIsEstablished) {
        server.script(RequestType::FirstCommunication, [&](const host::Request&, host::Answer& answer) {
            if (!std::exchange(held, true)) answer.pop_back();
        });
    }
    bool lost = false;
    server.script(RequestType::GetConversationHistory, [&](const host::Request&, host::Answer& answer) {
        if (!std::exchange(lost, true)) answer.clear();
    });
    phone.launch(returningPlayer());
    player.until([&] { return lost; }, "the request for the chat histories");
    server.dropSockets();

    player.untilGameStarts();
    EXPECT_THAT(server.requests(RequestType::GetConversationHistory), testing::SizeIs(2));
    EXPECT_THAT(server.requests(RequestType::SessionInit), testing::SizeIs(beforeTheSessionIsEstablished ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(Overlaps, LostChatHistories, testing::Bool());

class Overlaps : public GameTest, public ObserverEventHandler {};

// The tables are read with the engine paused, and give up. Behind a native dialog the app does not exit when it
// leaves, and so it does not load again when it comes back: the failure must reach the main thread by itself.
TEST_F(Overlaps, TablesThatGaveUpBehindANativeDialogAreLoadedOnTheReturn) {
    Gate gate;
    phone.launch(returningPlayer());
    addObserver(kNotificationLoadingStateChange, [&](float percent) {
        // The tables are about to go to the loading worker, and will wait there.
        if (percent != kProgressTablesLoading) return;
        runOnThread(kLoadingWorker, gate.job());
        removeObserver(kNotificationLoadingStateChange);
    });
    while (!gate.isReached()) {
        player.clock().advance(1.0 / 60);
        phone.frame();
    }
    java.callNative("Tessarine.blockGLResume", true);
    phone.background();
    gate.open();
    ThreadController::get().wait();

    phone.foreground();
    player.untilGameStarts();
}

// The app left without a dialog, and so the game exited and stopped its session. A dialog that opens while it is away,
// such as the next of the game's alerts when the last was answered just before leaving, must not keep it stopped.
TEST_F(Overlaps, ADialogThatOpensWhileTheAppIsAwayDoesNotKeepTheGameStopped) {
    phone.launch(returningPlayer());
    player.background();
    const auto text = LocalizedText::createWithoutTranslating;
    NativeAlertHandler::get().show({text("Note"), text("Something happened"), text("OK")});
    player.wait(1);
    ASSERT_TRUE(GameApp::get().blockGLResume);

    player.foreground();
    player.untilGameStarts();
}

/// Plays one seed's steps, and keeps a line for each, so that a failure says how it came about.
class OverlapsAtRandom : public GameTest, public testing::WithParamInterface<int> {
protected:
    OverlapsAtRandom() : random_(static_cast<std::uint64_t>(GetParam())) {}

    void play() {
        phone.launch(random_.between(0, 1) ? returningPlayer() : newPlayer());
        note("launch");
        for (int step = 0; step < kSteps; ++step) {
            takeAStep();
            if (random_.between(1, kStepsBetweenChecks) == 1) check();
        }
        check();
    }

    std::string steps() const { return steps_.str(); }

private:
    void note(const std::string& step) { steps_ << step << '\n'; }

    /// Whatever came before, the game reaches the main screen, within the driver's patience.
    void check() {
        note("the game must start");
        phone.foreground();
        player.untilGameStarts();
        EXPECT_GE(player.gems(), 0);
    }

    /// Frames of all lengths, with the workers left to themselves.
    void frames(int count) {
        static constexpr double kLengths[] = {1.0 / 60, 1.0 / 60, 0.1, 0.5, 2};
        for (int i = 0; i < count; ++i) {
            player.clock().advance(kLengths[random_.index(std::size(kLengths))]);
            phone.frame();
        }
    }

    void takeAStep() {
        enum Step { Frames, Reload, Leave, Return, DropSockets, NewContent, Alert, Answer, Relaunch, Count };
        switch (random_.between(0, Count - 1)) {
            case Frames: {
                const int count = random_.between(0, 1) ? random_.between(1, 3) : random_.between(1, 30);
                note(fmt::format("{} frames", count));
                frames(count);
                break;
            }
            case Reload:
                if (!phone.isRunning() || phone.isInBackground()) break;
                note("reload");
                GameApp::get().reloadGame();
                break;
            case Leave:
                note("background");
                phone.background();
                frames(random_.between(0, 5));
                break;
            case Return: {
                // A short stay resumes the game, a long one loads it again.
                const double away = random_.between(0, 1) ? 5 : 7200;
                note(fmt::format("foreground after {} s", away));
                player.clock().advance(away);
                phone.foreground();
                break;
            }
            case DropSockets:
                note("drop the sockets");
                server.dropSockets();
                break;
            case NewContent:
                note("new content");
                offerNewTable();
                break;
            case Alert: {
                // A native dialog changes what leaving and coming back do.
                if (!phone.isRunning() || phone.isInBackground()) break;
                note("an alert");
                const auto text = LocalizedText::createWithoutTranslating;
                NativeAlertHandler::get().show({text("Note"), text("Something happened"), text("OK")});
                break;
            }
            case Answer:
                // Only a dialog of the app in sight takes a finger.
                if (!phone.isRunning() || phone.isInBackground()) break;
                if (const host::Dialog* dialog = java.dialogs().top(); dialog && !dialog->buttons.empty()) {
                    note("answer " + dialog->title);
                    java.dialogs().press(dialog->buttons.front().text);
                }
                break;
            case Relaunch:
                note("kill and launch");
                phone.terminate();
                phone.launch();
                break;
            default: break;
        }
    }

    /// The next login downloads a table again: the shipped one, with one more sign each time.
    void offerNewTable() {
        const std::string name(tables::kZodiacs.name);
        ValueVector signs =
            orvautils::json::toValueVector(readFile(buildPath("content/pack/" + name + ".json")).value()).value();
        signs.push_back(signs.front());
        signs.back().asValueMap()["profileId"] = kFirstNewSign + ++versions_;
        server.offerContent(name, orvautils::json::fromValueVector(signs));
    }

    Random random_;
    std::ostringstream steps_;
    int versions_ = 0;
};

TEST_P(OverlapsAtRandom, NeverLeaveTheGameStuckOrRacing) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()));
    try {
        play();
    } catch (const host::DriverError& error) {
        ADD_FAILURE() << error.what();
    }
    if (HasFailure()) std::cerr << "The steps of seed " << GetParam() << ":\n" << steps();
}

INSTANTIATE_TEST_SUITE_P(Seeds, OverlapsAtRandom, testing::Range(1, kSeeds + 1));

}  // namespace
