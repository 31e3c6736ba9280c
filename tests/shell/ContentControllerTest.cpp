/*
 * Checks the content settings that ContentController derives from the game parameters: groups of
 * characters that stand in for each other, and seasonal decorations. Each test supplies its
 * parameters as JSON and then asks the controller, moving the clock or adding files where the
 * answer depends on them.
 */
#include "Base/util/TimeHelpers.h"
#include "shell/content/ContentController.h"
#include "tests/support/GameStateTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ContentSettings = GameStateTest;

// Character 12 leads to main character 10, and 13 belongs to no group, so it gets an empty list
// and no random pick. Only those listed under "npcs" count as counterparts, not the main one.
TEST_F(ContentSettings, CounterpartsAreTheOthersOfTheGroup) {
    useParameters(R"({"counterParts": [{"mainNpcId": 10, "npcs": [11, 12]}]})");
    const ContentController& controller = ContentController::get();

    EXPECT_THAT(controller.getCounterparts(10), ElementsAre(11, 12));
    EXPECT_THAT(controller.getCounterparts(11), ElementsAre(10, 12));
    EXPECT_THAT(controller.getCounterparts(13), IsEmpty());
    EXPECT_EQ(controller.getMainNPCIdForNPC(12), 10);
    EXPECT_EQ(controller.getRandomCounterpartForNPC(13), std::nullopt);
    EXPECT_TRUE(controller.isCounterPart(11));
    EXPECT_FALSE(controller.isCounterPart(10));
}

TEST_F(ContentSettings, TheFirstSeasonThatHoldsTheDateIsDownloaded) {
    useParameters(R"({"seasonalDecorations": [{"startDayMonth": "20.12", "endDayMonth": "6.1", "decorationsId": 1},
                                              {"startDayMonth": "1.1", "endDayMonth": "14.2", "decorationsId": 2}]})");
    // The first season runs across the new year. 6 January lies in both, and the earlier entry
    // wins; a day later only the second holds. End days are included, and 15 February is past
    // both.
    const std::pair<const char*, std::set<int>> days[] = {
        {"2025-12-31", {1}}, {"2026-01-06", {1}}, {"2026-01-07", {2}}, {"2026-02-15", {}}};
    for (const auto& [day, expected] : days) {
        player.clock().setWallTime(timestampFromDateString(day));
        std::set<int> ids;
        ContentController::get().addDLCIds(ids);
        EXPECT_EQ(ids, expected) << day;
    }
}

TEST_F(ContentSettings, DecorationsGoUpOnlyWithAllTheirFiles) {
    useParameters(R"({"seasonalDecorations": [{"startDayMonth": "1.6", "endDayMonth": "30.6", "decorationsId": 77}]})");
    ContentController& controller = ContentController::get();
    controller.checkSeasonalDecorationsActive(kTestStartTime);

    // The id is asked for before each write, so it must stay 0 with none to eight of the nine
    // files there. After the ninth it becomes 77 without another check of the season.
    for (const std::string file :
         {"btn_like.webp", "btn_like_selected.webp", "btn_like_disabled.webp", "btn_dislike.webp",
          "btn_dislike_selected.webp", "btn_dislike_disabled.webp", "main_menu_decoration.webp",
          "texting_menu_background.webp", "main_menu_particles.plist"}) {
        EXPECT_EQ(controller.getActiveSeasonalDecorationsId(), 0);
        data.write("77_" + file, "x");
    }
    EXPECT_EQ(controller.getActiveSeasonalDecorationsId(), 77);

    // Even from 1 June, 30 days lead to 1 July, so any start within the season lands after its
    // end.
    controller.checkSeasonalDecorationsActive(kTestStartTime + 30 * kSecondsPerDay);
    EXPECT_EQ(controller.getActiveSeasonalDecorationsId(), 0);
}

}  // namespace
