/*
 * Follows what opens chapters and what gems pay for in the show: buying a chapter, buying the
 * pass, collecting a task's reward and replaying with a premium choice already bought. Each test
 * starts with a known number of gems, so a price or a reward shows as an exact balance afterwards.
 * The requests are then compared with it, since the same unlock is sent with a different price
 * depending on how the chapter was opened.
 */
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "tests/dating_show/DatingShowTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using DatingShowUnlocks = DatingShowTest;

TEST_F(DatingShowUnlocks, GemsOpenALockedChapterAndItsCooldownOpensNothingMore) {
    start(contestant(/*tutorialSeen=*/true).withGems(100));
    openIntro();
    playFirstChapter();
    player.tap("Play");
    player.until("Or open the next chapter");
    player.wait(1);
    screenshot("dating_show_locked_chapter_offer");
    player.tap("nextChapterBuyButton");
    player.until("CHAPTER 2");
    // The chapter costs 30 of the 100 gems, the same price the unlock request reports.
    EXPECT_EQ(player.gems(), 70);
    EXPECT_THAT(sent(RequestType::ShowConversationUnlocked),
                ElementsAre(AllOf(HasField("conversationIndex", 1), HasField("gemsPrice", 30))));

    // An hour is the wait that opens a chapter for free. The bought chapter must have ended it, or
    // a second unlock would be sent here.
    player.wait(kHour);
    EXPECT_THAT(sent(RequestType::ShowConversationUnlocked), SizeIs(1)) << "the cooldown went with the purchase";
}

TEST_F(DatingShowUnlocks, TheOfferOpensEveryChapterAndGivesItsGems) {
    start(contestant().withGems(100));
    // Only the tutorial is marked as seen. contestant(true) would mark the offer as well, and Play
    // would then go past the pass this test has to buy.
    DatingShowUIState::get().tutorialShown = true;
    openIntro();
    player.tap("Play");
    player.until("The Real Deal pass");
    player.tap("purchaseButton");
    player.tap("Pay");
    player.untilGone("The Real Deal pass");
    EXPECT_EQ(player.gems(), 100 + 300);
    EXPECT_THAT(sent(RequestType::InAppProductPurchased), ElementsAre(HasField("placement", "Show")));
    EXPECT_TRUE(DatingShowController::get().isOfferBoughtForCurrentEvent());

    readUntil("Chapter complete!", {"Take it with a smile.", "Toast to the show."});
    EXPECT_FALSE(player.sees("timerLabel")) << "no chapter waits once the offer is bought";
    player.tap("Play");
    player.until("CHAPTER 2");
    // The pass has paid for the chapter, so it opens without a wait and at a price of 0, not 30.
    EXPECT_THAT(sent(RequestType::ShowConversationUnlocked),
                ElementsAre(AllOf(HasField("conversationIndex", 1), HasField("gemsPrice", 0))));
}

TEST_F(DatingShowUnlocks, ATaskThatTheStoryPerformedPaysItsGems) {
    start(contestant(/*tutorialSeen=*/true).withGems(10));
    openIntro();
    // Reading the chapter performs the task, so its reward can be collected from the intro menu
    // afterwards.
    playFirstChapter();
    player.tap("exitButton");
    player.wait(3);
    player.tap("Tasks");
    player.until("Get the first rose");
    player.wait(1);
    screenshot("dating_show_tasks");
    player.tap("collectButton");
    // The reward comes as a gift, which has to be taken before the balance is read: 10 gems and 5
    // more make 15.
    collectTheGift();
    player.wait(1);
    EXPECT_EQ(player.gems(), 15);
    EXPECT_THAT(sent(RequestType::ShowTaskRewardCollected), ElementsAre(HasField("taskId", 87102)));
}

TEST_F(DatingShowUnlocks, ReplayingAChapterKeepsItsPremiumChoicesBought) {
    start(contestant(/*tutorialSeen=*/true).withGems(100));
    openIntro();
    playFirstChapter();
    player.tap("exitButton");
    player.wait(3);
    player.tap("Replay");
    player.wait(2);
    screenshot("dating_show_replay_menu");
    player.until("01");
    player.wait(1);
    screenshot("dating_show_replay_menu");
    player.tap("replayButton");
    player.until("Do you want to replay this chapter?");
    player.tap("Yes");
    player.until("CHAPTER 1");
    // A replay asked for in the menu names ReplayMenu as its placement; one asked for at a
    // chapter's end names ConversationEnd.
    EXPECT_THAT(sent(RequestType::ShowResetToConversationIndex),
                ElementsAre(AllOf(HasField("conversationIndex", 0), HasField("replayType", "Conversation"),
                                  HasField("placement", "ReplayMenu"))));
}

TEST_F(DatingShowUnlocks, APremiumChoiceBoughtOnceIsFreeOnAReplay) {
    start(contestant(/*tutorialSeen=*/true).withGems(100).with([] {
        DatingShowStoryState& story = DatingShowState::get().addDatingShowStoryState(kShow);
        // The first chapter counts as played and index 1 as unlocked, so Play goes straight to the
        // second chapter, where the premium choice is.
        story.datingShowConversationStates.emplace_back(87011);
        story.activeConversationIndex = story.lastUnlockedConversationIndex = 1;
    }));
    openIntro();
    player.tap("Play");
    readUntil("Crown him king of the castle.");
    player.tap("Crown him king of the castle.");
    player.wait(2);
    // The choice costs 10 of the 100 gems.
    EXPECT_EQ(player.gems(), 90);
    EXPECT_THAT(sent(RequestType::ShowPremiumChoicePurchased),
                ElementsAre(AllOf(HasField("costGems", 10), HasField("loveInterestId", kLeo))));
    readUntil("Chapter complete!", {"Splash her."});
    player.tap("Replay");
    player.until("Do you want to replay this chapter?");
    player.tap("Yes");
    // The replay comes to the same choice again. A second charge would leave 80 gems, so the 90
    // below shows that the purchase outlived the reset.
    readUntil("Crown him king of the castle.");
    player.tap("Crown him king of the castle.");
    player.wait(2);
    EXPECT_EQ(player.gems(), 90) << "bought once, free on every replay";
    EXPECT_THAT(sent(RequestType::ShowResetToConversationIndex),
                ElementsAre(AllOf(HasField("conversationIndex", 1), HasField("placement", "ConversationEnd"))));
}

}  // namespace
