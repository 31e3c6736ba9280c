#include "dating_show/DatingShowController.h"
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
    for (int page = 0; page < 5; ++page) player.tap("Tap to continue");
    player.until("The Real Deal pass");
    screenshot("dating_show_offer");
    player.tap("exitButton");
    player.until("CHAPTER 1");
    screenshot("dating_show_loading");
    player.wait(4);
    EXPECT_THAT(sent(RequestType::ShowConversationEntered),
                ElementsAre(AllOf(HasField("conversationIndex", 0), HasField("datingShowId", kShow))));
}

}  // namespace
