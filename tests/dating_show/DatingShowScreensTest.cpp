/*
 * Walks through the show's screens at two window sizes, taking a picture of each and measuring
 * where the important nodes lie. The first test goes from the banner through the first chapter to
 * the offer of the second. The other begins from a prepared story, near the season's end, to reach
 * the lists and the last menu. Both rely on the fixture's helpers for pictures and for checks
 * against the window's size.
 */
#include "Base/layout/QELLayer.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "dating_show/model/DatingShowState.h"
#include "tests/dating_show/DatingShowTest.h"
#include "tests/story/OnStage.h"

using engine::Size;

namespace {

/// Every screen of the show, on a tall phone and on a short one, each with its buttons in sight.
class DatingShowScreens : public DatingShowTest, public testing::WithParamInterface<Size> {
protected:
    // The test's parameter becomes the window's size before the game starts, so the layout is made
    // for it from the beginning.
    DatingShowScreens() : DatingShowTest(GetParam()) {}

    void shot(const std::string& name) {
        // The height in the name keeps the two phones' pictures apart: "banner" gives
        // dating_show_banner_1792 and dating_show_banner_1334.
        player.wait(1);
        screenshot("dating_show_" + name + "_" + std::to_string(static_cast<int>(GetParam().height)));
    }

    /// After every speaker's lean, the place still reaches both edges of the window.
    void expectThePlaceCoversTheScreen() const {
        const GameLayer& place = *GameScene::get().getGameLayer();
        // The width is taken back to its base scale and then to the present one. A place 828 wide
        // at base 1, scaled to 1.1, is 910.8 wide, so in a window of 828 its x may lie between
        // -82.8 and 0. Without a base scale the present one stands in, and the content width is
        // used as it is.
        const float base = place.baseScale > 0 ? place.baseScale : place.getScale();
        const float width = place.getContentSize().width / base * place.getScale();
        EXPECT_LE(place.getPositionX(), 0);
        EXPECT_GE(place.getPositionX() + width, GetParam().width);
    }

    void expectInSight(std::string_view name) {
        const engine::Rect box = player.node(name).getWorldBoundingBox();
        // World y grows upwards, so minY is the lower edge: it keeps a scaled margin of 16 from
        // the bottom, while the upper edge may touch the top.
        EXPECT_GE(box.minY(), QELLayer::scaled(16)) << name;
        EXPECT_LE(box.maxY(), static_cast<float>(GetParam().height)) << name;
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, DatingShowScreens, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(DatingShowScreens, FromTheBannerThroughAChapterToItsEnd) {
    start(contestant().withGems(100));
    if (!player.sees("MiniGameMenu")) player.tap("tab_3");
    player.until("DatingShowBanner");
    shot("banner");
    player.tap("playButton");
    player.until("DatingShowIntroMenu");
    player.wait(2);
    shot("intro");
    expectInSight("playButton");
    player.tap("infoButton");
    player.until("Love meters");
    shot("info");
    player.tap("backButton");
    player.untilGone("Love meters");
    player.tap("Play");
    player.until("Welcome to The Real Deal");
    shot("tutorial");
    for (int page = 0; page < 5; ++page) player.tap("Tap to continue");
    player.until("The Real Deal pass");
    shot("offer");
    expectInSight("purchaseButton");
    player.tap("exitButton");
    player.until("DatingShowLoadingMenu");
    // shot() would first wait a whole second; the loading menu is pictured after 0.4 s instead.
    player.wait(0.4);
    screenshot("dating_show_loading_" + std::to_string(static_cast<int>(GetParam().height)));
    readUntil("Leo offers you his arm.");
    EXPECT_EQ(speakerInSight(), kLeo) << "a narration about him keeps him on stage";
    shot("narration");
    readUntil("Take it with a smile.");
    shot("love_meter");
    readUntil("*waves goodbye from the stage.", {"Take it with a smile.", "Toast to the show."});
    EXPECT_EQ(speakerInSight(), kMilo) << "the contestant who leaves says goodbye himself";
    shot("farewell");
    readUntil("Chapter complete!");
    shot("chapter_end");
    expectInSight("replayButton");
    // Chapter 2 is still waiting for its time, so Play brings up the offer to open it for gems.
    player.tap("Play");
    player.until("Or open the next chapter");
    shot("locked_chapter_offer");
    expectInSight("nextChapterBuyButton");
}

TEST_P(DatingShowScreens, TheListsAndTheEndsOfTheShow) {
    start(contestant(/*tutorialSeen=*/true).with([] {
        DatingShowStoryState& story = DatingShowState::get().addDatingShowStoryState(kShow);
        // Both fields of the first chapter are filled before the second is added, because back()
        // moves on with it. Index 2 is then the third chapter, the one after the two listed.
        story.datingShowConversationStates.emplace_back(87011);
        story.datingShowConversationStates.back().eliminatedNPCIds.insert(kMilo);
        story.datingShowConversationStates.back().lovePointsForNPCId[kLeo] = 16;
        story.datingShowConversationStates.emplace_back(87012);
        story.activeConversationIndex = story.lastUnlockedConversationIndex = 2;
    }));
    openIntro();
    shot("intro_later");
    player.tap("Tasks");
    player.until("Get the first rose");
    shot("tasks");
    // The place is given in fractions of the window, here 13% down from the top, and the tap there
    // closes the tasks.
    player.tapAt({0.5f, 0.13f});
    player.untilGone("Get the first rose");
    player.tap("Replay");
    player.until("01");
    shot("replay_menu");
    player.tap("backButton");
    player.wait(1);
    player.tap("Play");
    readUntil("The season is over!", {"Leo."});
    shot("end_soulmate");
    expectThePlaceCoversTheScreen();
    expectInSight("bonusDateButton");
    // The emoji and the name sit together under the portrait, in the middle.
    const engine::Rect emoji = player.node("emojiSprite").getWorldBoundingBox();
    const engine::Rect name = player.node("npcNameLabel").getWorldBoundingBox();
    EXPECT_LT(emoji.maxX(), name.minX());
    // The pair is centred as a whole: an emoji starting at 300 and a name ending at 500 have their
    // middle at 400, which must lie within 12 scaled units of the portrait's centre.
    EXPECT_NEAR((emoji.minX() + name.maxX()) / 2, player.node("npcHolder").getWorldBoundingBox().center().x,
                QELLayer::scaled(12));
}

}  // namespace
