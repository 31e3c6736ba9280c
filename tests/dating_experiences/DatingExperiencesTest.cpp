#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "tests/dating_experiences/ExperiencesTest.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty;

namespace {

using Experiences = ExperiencesTest;

TEST_F(Experiences, TheFirstVisitIntroducesThemOnce) {
    start(experienced(/*introduced=*/false));
    player.tap("Chats");
    player.until("New: Experiences!");
    screenshot("experiences_unlocked");
    player.tap("OK");
    player.until("Experiences are here");
    screenshot("experiences_tutorial_1");
    player.tap("Tap to continue");
    player.until("Pick an experience");
    screenshot("experiences_tutorial_2");
    for (int page = 1; page < 4; ++page) player.tap("Tap to continue");
    player.untilGone("Tap to continue");
    EXPECT_TRUE(player.sees("CHAPTERS 0/2"));
    screenshot("experiences_tab");
    EXPECT_TRUE(DatingExperienceUIState::get().featureIntroTutorialSeen);

    restart();
    player.tap("Chats");
    player.wait(2);
    EXPECT_FALSE(player.sees("New: Experiences!"));
    player.tap("ExperiencesTab");
    player.wait(2);
    EXPECT_FALSE(player.sees("Experiences are here"));
}

TEST_F(Experiences, PayingForTheNextChapterTakesThePriceOfTheWaitLeft) {
    start(experienced().withGems(50));
    openExperiences();
    player.tap("PLAY");
    player.until("Who comes along?");
    screenshot("experience_picker");
    setUpAndStart();
    readUntil("Chapter complete!", {"Give it to Mei."});
    EXPECT_TRUE(player.sees("20"));
    EXPECT_TRUE(player.sees("timerLabel"));
    screenshot("experience_end_menu_locked");
    player.tap("confirmBtn");
    player.wait(3);
    EXPECT_EQ(player.gems(), 30);
    EXPECT_THAT(sent(RequestType::ExperienceNpcChosen), ElementsAre(HasField("npcId", kMei)));
    EXPECT_THAT(sent(RequestType::ExperienceConversationUnlocked),
                ElementsAre(AllOf(HasField("conversationIndex", 1), HasField("gemsPrice", 20))));
}

}  // namespace
