/*
 * Plays the dating show by tapping the texts and buttons on screen, then checks both what the
 * player sees and the requests that went out. Two tests go in through the intro menu and read a
 * chapter; the third edits the show's timestamps and looks for its card on the match deck. Lists
 * of requests are compared whole and in order, so an extra request fails a test as surely as a
 * missing one.
 */
#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowUIState.h"
#include "tests/dating_show/DatingShowTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using DatingShow = DatingShowTest;

TEST_F(DatingShow, TheFirstPlayTeachesOffersAndOpensTheFirstChapter) {
    start(contestant().withGems(100));
    EXPECT_THAT(sent(RequestType::ShowFeatureStarted), SizeIs(1));
    openIntro();
    screenshot("dating_show_intro");
    player.tap("Play");
    player.until("Welcome to The Real Deal");
    screenshot("dating_show_tutorial");
    // The tutorial takes five taps, and the pass is offered only after them, so the offer is
    // waited for below.
    for (int page = 0; page < 5; ++page) player.tap("Tap to continue");
    player.until("The Real Deal pass");
    player.wait(1);
    screenshot("dating_show_offer");
    player.tap("exitButton");
    player.until("CHAPTER 1");
    screenshot("dating_show_loading");
    player.wait(4);
    EXPECT_THAT(sent(RequestType::ShowConversationEntered),
                ElementsAre(AllOf(HasField("conversationIndex", 0), HasField("datingShowId", kShow))));
}

TEST_F(DatingShow, AChapterMovesTheMetersEliminatesAndWaitsForTheNext) {
    start(contestant(/*tutorialSeen=*/true));
    openIntro();
    player.tap("Play");
    readUntil("Take it with a smile.");
    screenshot("dating_show_love_meter");
    player.tap("Take it with a smile.");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("+16"));
    screenshot("dating_show_love_points");
    // The first choice was tapped by hand above to catch its points on screen, so only the second
    // is named here.
    readUntil("Chapter complete!", {"Toast to the show."});
    EXPECT_TRUE(player.sees("CHAPTER 2"));
    EXPECT_TRUE(player.sees("timerLabel"));
    screenshot("dating_show_chapter_end");

    EXPECT_THAT(sent(RequestType::ShowChoiceMade),
                ElementsAre(AllOf(HasField("loveInterestId", kLeo), HasField("pointsAmount", 16)),
                            AllOf(HasField("loveInterestId", kAva), HasField("pointsAmount", 10))));
    // The elimination is noted after the performed task, and its value is the text of kMilo's id,
    // not a number.
    EXPECT_THAT(server.requests(RequestType::ShowNoteMade),
                ElementsAre(HasField("key", "#performedTaskId"),
                            AllOf(HasField("key", "#eliminatedNPCId"), HasField("value", "87203"))));
    EXPECT_THAT(server.requests(RequestType::ShowConversationFinished), ElementsAre(HasField("conversationIndex", 0)));
    EXPECT_THAT(server.requests(RequestType::ShowConversationUnlocked), IsEmpty());

    player.tap("exitButton");
    // Indexes count from zero, so 1 is chapter 2. Waiting out the hour opens it at a price of 0.
    player.wait(kHour);
    EXPECT_THAT(sent(RequestType::ShowConversationUnlocked),
                ElementsAre(AllOf(HasField("conversationIndex", 1), HasField("gemsPrice", 0))));

    restart();
    openIntro();
    screenshot("dating_show_intro_eliminated");
}

TEST_F(DatingShow, TheDeckAnnouncesTheShowUntilItComesSoon) {
    start(contestant());
    ValueMap& show = Parameters::get().parameterMaps["parameters"]["datingShow"].asValueMap();
    show["announcementTimestamp"] = QRSTime::currentTimeServer() - 60;
    show["comingSoonTimestamp"] = QRSTime::currentTimeServer() + kHour;
    // The map was edited after the start, so the controller has to import it again before the deck
    // can show the card.
    DatingShowController::get().importParameters();
    // Other cards may lie on top, so up to three are swiped away, stopping as soon as the
    // announcement shows.
    for (int swipe = 0; swipe < 3 && !player.sees("The Real Deal is coming!"); ++swipe) {
        player.tap("swipeLeftBtn");
        player.wait(2);
    }
    ASSERT_TRUE(player.sees("The Real Deal is coming!"));
    player.tap("swipeLeftBtn");  // The card under the announcement goes.
    player.wait(2);
    screenshot("dating_show_match_card");
    player.tap("swipeRightBtn");
    player.wait(2);
    EXPECT_TRUE(DatingShowUIState::get().announcementCardSwiped);
}

}  // namespace
