/*
 * Plays the last regular chapter of the dating show from a prepared state and checks what each
 * answer to the final rose leads to: the end screen, the contestant's reply and the stored choice.
 * The last test moves the show's end into the running chapter and checks that the news waits until
 * the player has left the story. All tests start from beforeTheFinale(), so they skip the first
 * two chapters.
 */
#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowState.h"
#include "tests/dating_show/DatingShowTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;

namespace {

constexpr int kFirstChapter = 87011, kSecondChapter = 87012;

class DatingShowFinale : public DatingShowTest {
protected:
    /// A contestant who has played the first two chapters, and whom the finale waits for.
    static SamplePlayer beforeTheFinale() {
        return contestant(/*tutorialSeen=*/true).with([] {
            DatingShowStoryState& story = DatingShowState::get().addDatingShowStoryState(87001);
            story.datingShowConversationStates.emplace_back(kFirstChapter);
            // The eliminated contestant is neither 87201 nor 87202, the two who can still be given
            // the rose.
            story.datingShowConversationStates.back().eliminatedNPCIds.insert(87203);
            story.datingShowConversationStates.emplace_back(kSecondChapter);
            // Indices count from 0, so 2 is the third chapter. Setting the unlocked index along
            // with the active one opens the finale without a wait.
            story.activeConversationIndex = story.lastUnlockedConversationIndex = 2;
        });
    }
};

TEST_F(DatingShowFinale, TheFinalRoseOpensTheBonusDateWithThatContestant) {
    start(beforeTheFinale());
    openIntro();
    player.tap("Play");
    readUntil("The season is over!", {"Leo."});
    player.wait(1);
    EXPECT_TRUE(player.sees("Leo"));
    EXPECT_TRUE(player.sees("Bonus date"));
    EXPECT_FALSE(player.sees("The spark wasn't quite there. Replay and try again?"));
    screenshot("dating_show_end_soulmate");
    player.tap("Bonus date");
    // The bonus date is a chapter of its own, after the three regular ones.
    player.until("CHAPTER 4");
}

TEST_F(DatingShowFinale, KeepingTheRoseFailsTheBonusDate) {
    start(beforeTheFinale());
    openIntro();
    player.tap("Play");
    readUntil("The season is over!", {"Keep the rose for yourself."});
    player.wait(1);
    EXPECT_TRUE(player.sees("The spark wasn't quite there. Replay and try again?"));
    EXPECT_FALSE(player.sees("Bonus date"));
    screenshot("dating_show_end_failed");
}

/// Each answer to the final rose, what its contestant replies, and whom it leaves the bonus date with.
struct Rose {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits
    // only, as GoogleTest demands.
    const char* name;
    const char* answer;
    const char* reply;
    int finalChoice;

    // GoogleTest finds this function by its name and prints the answer in its messages instead of
    // the struct's raw bytes.
    friend void PrintTo(const Rose& rose, std::ostream* out) { *out << rose.answer; }
};
constexpr Rose kRoses[] = {{"Leo", "Leo.", "Me? Then let's go somewhere without cameras.", 87201},
                           {"Ava", "Ava.", "Best decision of the season!", 87202},
                           {"Kept", "Keep the rose for yourself.", "Fair. The rose is lovely.", 87201}};

class FinalRose : public DatingShowFinale, public testing::WithParamInterface<Rose> {};

TEST_P(FinalRose, PlaysOnlyItsOwnReplyAndLeavesTheChoiceThatItMade) {
    const Rose& rose = GetParam();
    start(beforeTheFinale());
    openIntro();
    player.tap("Play");
    readUntil(rose.reply, {rose.answer});
    // The chapter ends on the same line, whichever answer was given, and no other answer's reply plays on the way.
    constexpr std::string_view kLastLine = "The studio lights go down on the last night of the show.";
    // The limit of ten taps keeps the test from running forever if the line never comes; the
    // assertion after the loop then fails. The replies are checked after each tap, because a wrong
    // one could come and go before the last line.
    for (int tap = 0; tap < 10 && !player.sees(kLastLine); ++tap) {
        player.tapAt({0.5f, 0.3f});
        player.wait(0.5);
        for (const Rose& other : kRoses) {
            // This compares pointers, not text. The parameter is a copy of a row in kRoses and
            // points to the same literals, so the comparison picks out the rose's own row.
            ASSERT_TRUE(other.reply == rose.reply || !player.sees(other.reply)) << other.reply;
        }
    }
    ASSERT_TRUE(player.sees(kLastLine));
    readUntil("The season is over!");
    EXPECT_EQ(DatingShowState::get().getDatingShowStoryState(kShow)->getFinalChoiceNPCId(), rose.finalChoice);
}

INSTANTIATE_TEST_SUITE_P(Finale, FinalRose, testing::ValuesIn(kRoses),
                         [](const testing::TestParamInfo<Rose>& rose) { return std::string(rose.param.name); });

TEST_F(DatingShowFinale, AShowThatEndsDuringAChapterSaysSoBackInTheMainMenu) {
    start(beforeTheFinale());
    // The reference reaches into the live parameters. After the change, the controller has to
    // import them, drop the jobs timed for the old end and schedule anew, in that order, or it
    // would go on with the old end time.
    ValueMap& show = Parameters::get().parameterMaps["parameters"]["datingShow"].asValueMap();
    show["endTimestamp"] = QRSTime::currentTimeServer() + 30;
    DatingShowController& controller = DatingShowController::get();
    controller.importParameters();
    controller.unscheduleAllThreadJobs();
    controller.resetMainSchedule();
    openIntro();
    player.tap("Play");
    readUntil("Who gets my final rose?");
    // Sixty seconds are well past the end, set 30 seconds ahead, while the story still stands at
    // the question.
    player.wait(60);
    EXPECT_FALSE(controller.featureRunning);
    EXPECT_FALSE(player.sees("Time’s up!")) << "not over the story";
    player.tap("backButton");
    player.until("Time’s up!");
    player.wait(1);
    screenshot("dating_show_ended");
    // ElementsAre with one matcher also demands that the popup was reported exactly once.
    EXPECT_THAT(popupsShown("DatingShowEnd"), ElementsAre(HasField("Type", "Conversation in Progress")));
}

}  // namespace
