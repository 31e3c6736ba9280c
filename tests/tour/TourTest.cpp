/*
 * Plays two scripted roads through the game, each on a tall and a short screen, then checks the
 * player's state, the requests that reached the server and the pictures left on disk. The fixture
 * launches a sample player, feeds the script to the driver and remembers the script's name, from
 * which the pictures' folder is worked out again when they are checked. Both tests keep one order:
 * play, give up if that failed, look at warnings and local state, wait for the events to be sent,
 * and only then count requests.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Base/server/RequestType.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int kSam = 1001;
constexpr int kIdris = 1005;
constexpr int kJuno = 88002;
constexpr int kSwipeTwice = 81001;
constexpr int kBonusScene = 10019;

/// A road that a script of docs/ plays, on a tall phone and on a short one.
class Road : public GameTest, public testing::WithParamInterface<Size> {
protected:
    Road() : GameTest(GetParam()) {}

    // The working folder belongs to the whole process, so without this a later test in the same
    // run would start inside this road's pictures and take that for its own starting folder.
    void TearDown() override {
        std::filesystem::current_path(startingFolder_);
        GameTest::TearDown();
    }

    /// Where the script's pictures go: to be looked at, or into the data folder.
    std::string shotsFolder() const {
        // Only the variable's presence counts, not its value. The width keeps the two phones
        // apart: the tour on the tall one goes to screenshots/tour_828/, on the short one to
        // screenshots/tour_750/.
        if (!std::getenv("LUMIQ_SCREENSHOTS")) return data / "shots/";
        return buildPath("screenshots/" + name_ + "_" + std::to_string(static_cast<int>(GetParam().width)) + "/");
    }

    /// Plays docs/NAME.script from the launch of `sample`, as `lumiq --script` does.
    void playTheRoad(const std::string& name, SamplePlayer sample = newPlayer()) {
        // Set before anything else, since shotsFolder() builds its path from it.
        name_ = name;
        std::ifstream script(sourcePath("docs/" + name + ".script"));
        ASSERT_TRUE(script) << "There is no " << name;
        ASSERT_TRUE(createDirectory(shotsFolder()));
        std::filesystem::current_path(shotsFolder());

        std::ostringstream output;
        phone.launch(std::move(sample));
        // A fatal failure here leaves only this method, not the test that called it, which is why
        // each test asks HasFatalFailure() before it goes on.
        try {
            player.play(script, output);
        } catch (const host::DriverError& error) {
            FAIL() << "The " << name << " road stops at " << error.what();
        }
    }

    /// Each picture is there, and as large as the screen.
    void expectShots(std::initializer_list<const char*> shots) const {
        for (const char* shot : shots) {
            const auto picture = readFile(shotsFolder() + shot);
            // A missing picture ends the check at once, as there is nothing to measure; a wrong
            // size is noted and the remaining pictures are still checked.
            ASSERT_TRUE(picture) << shot;
            EXPECT_EQ(Image::measure(*picture),
                      (PixelSize{static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)}))
                << shot;
        }
    }

private:
    // Taken while the fixture is built, before playTheRoad() moves elsewhere.
    std::filesystem::path startingFolder_ = std::filesystem::current_path();
    std::string name_;
};

// Follows the order of the sizes in testing::Values, tall first. A third size would be named
// "Short" as well, and GoogleTest refuses duplicate names.
constexpr auto kSizeName = [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; };

/// The road of a new player, as docs/tour.script plays it.
using Tour = Road;
INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::Values(Size(828, 1792), Size(750, 1334)), kSizeName);

TEST_P(Tour, ANewPlayerGoesTheWholeRoadAndComesBackForTheBonusScene) {
    playTheRoad("tour");
    if (HasFatalFailure()) return;
    EXPECT_THAT(log.takeWarnings(), testing::IsEmpty()) << "Nothing on the road is missing";

    EXPECT_EQ(PlayerState::get().playerName, "Mia");
    const NPCState& sam = *NPCState::get(kSam);
    EXPECT_EQ(sam.conversationsRead(), 3);
    EXPECT_TRUE(sam.finishedBonusSceneIds.contains(kBonusScene));
    // 200 gems came in and 85 are left, so the road spends 115; a changed price or gift along it
    // shows up here.
    EXPECT_EQ(player.gems(), 85) << "50 to begin with, 50 from the welcome gift and 100 bought, less what was spent";

    // Requests are counted after this wait, because events reach the server some time after the
    // action that caused them.
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::InAppProductPurchased), SizeIs(1));
    EXPECT_THAT(server.requests(RequestType::StoryPremiumChoicePurchased), SizeIs(3));
    // ElementsAre with one matcher also demands that there was just one such swipe.
    EXPECT_THAT(server.requests(RequestType::NpcSwipedRight), ElementsAre(HasField("NPCId", kSam)));

    expectShots({"swipe.png", "chat.png", "date.png"});
}

/// A returning player's road, as docs/events.script plays it, on a day when every timed event runs.
class Events : public Road {
protected:
    // Seconds since the Unix epoch; noon is in UTC.
    static constexpr double kTwentiethOfDecemberAtNoon = 1766232000;

    // The clock is set before playTheRoad() launches the game, so the launch itself already
    // happens on that day.
    Events() { player.clock().setWallTime(kTwentiethOfDecemberAtNoon); }
};
INSTANTIATE_TEST_SUITE_P(Screens, Events, testing::Values(Size(828, 1792), Size(750, 1334)), kSizeName);

TEST_P(Events, ARegularGoesToEveryEventAndComesBackToEachWhereSheLeftIt) {
    playTheRoad("events", host::regularPlayer());
    if (HasFatalFailure()) return;
    EXPECT_THAT(log.takeWarnings(), testing::IsEmpty()) << "Nothing on the road is missing";

    EXPECT_EQ(PlayerState::get().playerName, "Lexi");
    // The fallback is true, so this passes only if false was really stored.
    EXPECT_FALSE(Settings::get().getBool("settingsVibrationOn", true));

    player.wait(kUntilEventsAreSent);
    // Exactly one of each: a reward claimed again on coming back to an event would make two and
    // fail.
    for (const RequestType type :
         {RequestType::FanGiftsRewardsClaimed, RequestType::InAppProductPurchased, RequestType::ChangePlayerProfile,
          RequestType::CustomDateFinished, RequestType::MemoryGameEnded, RequestType::DailyRewardCollected}) {
        EXPECT_THAT(server.requests(type), SizeIs(1)) << static_cast<int>(type);
    }
    EXPECT_THAT(server.requests(RequestType::ShowConversationFinished), ElementsAre(HasField("conversationIndex", 0)));
    EXPECT_THAT(server.requests(RequestType::ExperienceConversationFinished), SizeIs(1));
    // 30 % of 20 is 6, which leaves the 14 gems expected here; the full price would fail.
    EXPECT_THAT(server.requests(RequestType::StoryPremiumChoicePurchased),
                ElementsAre(AllOf(HasField("NPCId", kIdris), HasField("costGems", 14))))
        << "20 gems, 30 % off in the Frenzy";
    EXPECT_THAT(server.requests(RequestType::AiCharacterMatched), SizeIs(1));
    EXPECT_EQ(server.relay().history(server.username(), kJuno).size(), 3u) << "her three messages, each answered";

    EXPECT_THAT(server.requests(RequestType::DailyTaskRewardCollected), ElementsAre(HasField("taskId", kSwipeTwice)));
    EXPECT_FALSE(player.sees("SeasonalPackageCell")) << "The winter sale ended with her purchase";

    expectShots({"tasks.png", "fan_gifts.png", "seasonal.png", "custom_date.png", "show.png", "ai_tutorial.png",
                 "ai_chat.png", "frenzy.png", "experience.png", "frenzy_choice.png", "memory.png", "daily_reward.png",
                 "games_again.png", "experience_again.png", "frenzy_again.png", "tasks_done.png", "tasks_collected.png",
                 "shop.png"});
}

}  // namespace
