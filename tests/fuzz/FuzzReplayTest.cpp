// Every fuzz target on its seeds, which the game must take, and on the inputs that once broke the game, which it must
// survive. A crash, a sanitizer's report or a leak fails the test.

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Paths.h"

namespace {

void replay(const std::string& name) {
    silenceLog();
    const std::unique_ptr<FuzzTarget> target = makeFuzzTarget(name);
    ASSERT_TRUE(target);

    const std::vector<std::string> seeds = target->seeds();
    EXPECT_FALSE(seeds.empty());
    for (std::size_t index = 0; index < seeds.size(); ++index) {
        EXPECT_TRUE(target->run(seeds[index])) << "seed " << index << " of " << name << ":\n" << seeds[index];
    }
    for (const std::string& file : filesIn(sourcePath("tests/fuzz/crashes/" + name))) {
        SCOPED_TRACE(file);
        target->run(engine::readFile(file).value());
    }
    engine::setLogSink({});
}

TEST(Fuzzing, Frames) {
    replay("frames");
}

TEST(Fuzzing, LoginFrames) {
    replay("login-frames");
}

TEST(Fuzzing, SavedGame) {
    replay("saved-game");
}

TEST(Fuzzing, SavedGamePlay) {
    replay("saved-game-play");
}

TEST(Fuzzing, UISave) {
    replay("ui-save");
}

TEST(Fuzzing, Stories) {
    replay("stories");
}

TEST(Fuzzing, StoryPlay) {
    replay("story-play");
}

TEST(Fuzzing, ChatHistories) {
    replay("chat-histories");
}

TEST(Fuzzing, DesktopLanguage) {
    replay("desktop-language");
}

TEST(Fuzzing, Layouts) {
    replay("layouts");
}

TEST(Fuzzing, AIRelay) {
    replay("ai-relay");
}

TEST(Fuzzing, StandInRelay) {
    replay("stand-in-relay");
}

TEST(Fuzzing, RelayReading) {
    replay("relay-reading");
}

TEST(Fuzzing, SupportConfig) {
    replay("support-config");
}

TEST(Fuzzing, LivePopups) {
    replay("live-popups");
}

TEST(Fuzzing, Notifications) {
    replay("notifications");
}

TEST(Fuzzing, OpenedNotification) {
    replay("opened-notification");
}

}  // namespace
