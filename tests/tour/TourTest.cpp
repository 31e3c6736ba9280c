#include <filesystem>
#include <fstream>
#include <sstream>

#include "Base/server/RequestType.h"
#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int kSam = 1001;
constexpr int kBonusScene = 10019;
constexpr double kUntilEventsAreSent = 11;

/// The road of a new player, as docs/tour.script plays it, on a tall phone and on a short one.
class Tour : public GameTest, public testing::WithParamInterface<Size> {
protected:
    Tour() : GameTest(GetParam()) {}

    void TearDown() override {
        std::filesystem::current_path(startingFolder_);
        GameTest::TearDown();
    }

    /// Where the script's pictures go: to be looked at, or into the data folder.
    std::string shotsFolder() const {
        if (!std::getenv("LUMIQ_SCREENSHOTS")) return data / "shots/";
        return buildPath("screenshots/tour_" + std::to_string(static_cast<int>(GetParam().width)) + "/");
    }

    void playTheTour() {
        std::ifstream script(sourcePath("docs/tour.script"));
        ASSERT_TRUE(script) << "There is no tour";
        ASSERT_TRUE(createDirectory(shotsFolder()));
        std::filesystem::current_path(shotsFolder());

        std::ostringstream output;
        phone.launch();
        try {
            player.play(script, output);
        } catch (const host::DriverError& error) {
            FAIL() << "The tour stops at " << error.what();
        }
    }

private:
    std::filesystem::path startingFolder_ = std::filesystem::current_path();
};

INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(Tour, ANewPlayerGoesTheWholeRoadAndComesBackForTheBonusScene) {
    playTheTour();
    if (HasFatalFailure()) return;
    EXPECT_THAT(log.takeWarnings(), testing::IsEmpty()) << "Nothing on the road is missing";

    EXPECT_EQ(PlayerState::get().playerName, "Mia");
    const NPCState& sam = *NPCState::get(kSam);
    EXPECT_EQ(sam.conversationsRead(), 3);
    EXPECT_TRUE(sam.finishedBonusSceneIds.contains(kBonusScene));
    EXPECT_EQ(player.gems(), 85) << "50 to begin with, 50 from the welcome gift and 100 bought, less what was spent";

    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::InAppProductPurchased), SizeIs(1));
    EXPECT_THAT(server.requests(RequestType::StoryPremiumChoicePurchased), SizeIs(3));
    EXPECT_THAT(server.requests(RequestType::NpcSwipedRight), ElementsAre(HasField("NPCId", kSam)));

    for (const char* shot : {"swipe.png", "chat.png", "scene.png", "date.png"}) {
        const auto picture = readFile(shotsFolder() + shot);
        ASSERT_TRUE(picture) << shot;
        EXPECT_EQ(Image::measure(*picture),
                  (PixelSize{static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)}))
            << shot;
    }
}

}  // namespace
