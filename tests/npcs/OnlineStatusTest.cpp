/*
 * Checks when Sam is away or online after a chapter, and what the chat preview says of a chapter
 * that is waiting.
 */
#include "Base/server/QRSTime.h"
#include "npcs/state/NPCState.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using testing::ElementsAre;

namespace {

constexpr int kSam = 1001;

NPCState& sam() {
    return *NPCState::get(kSam);
}

using OnlineStatus = GameTest;

TEST_F(OnlineStatus, AfterAChapterTheNPCIsAwayUntilTheNextIsDue) {
    start(returningPlayer().matchedWith("Sam"));
    sam().finishConversation(QRSTime::currentTimeServer());
    const double away = sam().getTimeUntilOnline();
    // The wait below stops five seconds short of Sam's return, so the time away has to be clearly
    // longer than that to prove anything.
    ASSERT_GT(away, 10);

    player.wait(away - 5);
    EXPECT_FALSE(sam().isNPCOnline());
    player.wait(10);
    EXPECT_TRUE(sam().isNPCOnline());

    player.quit();
    EXPECT_THAT(server.requests(RequestType::NpcOnlineStatusUpdated), ElementsAre(HasField("NPCId", kSam)));
}

TEST_F(OnlineStatus, AWaitingChapterIsPreviewedByItsOpeningMessages) {
    start(returningPlayer().matchedWith("Sam"));
    // The ordinary preview counts several new messages. The forced one counts none, yet it still
    // has a text, and a different one.
    const ChatPreview waiting = sam().getNewMessages(/*forceNext=*/false);
    const ChatPreview first = sam().getNewMessages(/*forceNext=*/true);

    EXPECT_GT(waiting.count, 1);
    EXPECT_EQ(first.count, 0);
    EXPECT_NE(first.text.text, "");
    EXPECT_NE(first.text.text, waiting.text.text);
}

}  // namespace
