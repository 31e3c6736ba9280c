/*
 * Checks which downloadable content ids the marketing creatives ask for, given the published
 * parameters, the time of installation and the level the player has reached. Parameters and state
 * are set first and the controller is asked afterwards, without starting a full game.
 */
#include "platform/creatives/MarketingCreativesController.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/SessionState.h"
#include "tests/support/GameStateTest.h"

using testing::IsEmpty;

namespace {

using CreativeDownloads = GameStateTest;

constexpr std::string_view kThreeLevels = R"({"inGameMarketingCreatives": {"enabled": true, "minInstallTimestamp": 1000,
    "levels": [{"creativeId": 11}, {"creativeId": 12}, {"creativeId": 13}]}})";

// addDLCIds() adds to the set it is given, so each call starts from an empty one.
std::set<int> downloads() {
    std::set<int> ids;
    MarketingCreativesController::get().addDLCIds(ids);
    return ids;
}

TEST_F(CreativeDownloads, OnlyTheLevelsStillToOfferComeWithTheContent) {
    // Installing exactly at the minimum, 1000, counts, while 999 does not. The next level is an
    // index: 2 leaves only the third id, 13, and 3 lies past the end and leaves none.
    const struct {
        bool enabled;
        double installedAt;
        int nextLevel;
        std::set<int> ids;
    } cases[] = {{true, 1000, 0, {11, 12, 13}},
                 {true, 5000, 2, {13}},
                 {true, 1000, 3, {}},
                 {true, 999, 0, {}},
                 {false, 5000, 0, {}}};
    for (const auto& [enabled, installedAt, nextLevel, ids] : cases) {
        std::string json(kThreeLevels);
        // The first "true" in the text is the value of "enabled"; 4 is its length.
        if (!enabled) json.replace(json.find("true"), 4, "false");
        useParameters(json);
        SessionState::get().firstInstallTime = installedAt;
        MarketingState::get().marketingCreativesUnfinishedLevelIndex = nextLevel;
        EXPECT_EQ(downloads(), ids) << enabled << " " << installedAt << " " << nextLevel;
    }
}

TEST_F(CreativeDownloads, MissingParametersSwitchTheFeatureOff) {
    useParameters("{}");
    // Late enough for the other test's minimum, so the install time is not what keeps the list
    // empty.
    SessionState::get().firstInstallTime = 5000;
    const MarketingCreativesController& creatives = MarketingCreativesController::get();
    EXPECT_FALSE(creatives.enabled);
    EXPECT_THAT(creatives.levels, IsEmpty());
    EXPECT_THAT(downloads(), IsEmpty());
}

}  // namespace
