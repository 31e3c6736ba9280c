/*
 * Runs small chapters through the story engine and reads the outcome from Sam's notes, the screen,
 * the requests sent and the log. Most chapters are JSON instructions built by the helpers and
 * ended by the player's line "Done", whose appearance tells that the steps before it are over.
 * Tests that need a broken or unusual file write the plist themselves. The last tests check the
 * date gauge and the adding of notes directly, without a chapter.
 */
#include "npcs/state/NPCState.h"
#include "story/dating/BaseDatingController.h"
#include "story/meters/DateMeterController.h"
#include "tests/texting/ChatTest.h"

using namespace engine;

namespace {

/// The instructions that a test writes have the ids 3, 4, 5 and so on.
class Story : public ChatTest {
protected:
    static std::string note(const std::string& key, const std::string& value) {
        return R"({"type": "note", "key": ")" + key + R"(", "text": ")" + value + R"("})";
    }
    // A name in square brackets stands for the value of that note, and anything else for itself.
    // The id is where the story goes on when the condition holds.
    static std::string jumpIf(const std::string& left, const std::string& op, const std::string& right, int id) {
        return R"({"type": "if", "conditions": [{"lval": ")" + left + R"(", "op": ")" + op + R"(", "rval": ")" + right +
               R"(", "next": )" + std::to_string(id) + "}]}";
    }
    static std::string spawn(const std::string& instructions) {
        return R"({"type": "spawn", "instructions": [)" + instructions + "]}";
    }

    void play(const std::vector<std::string>& instructions) {
        std::string json;
        // Each instruction gets a comma, since the player's line always follows as the last entry.
        for (const std::string& instruction : instructions) json += instruction + ",";
        letSamWrite(json + playerLine("Done"));
        start(chattingWithSam());
        greetSam();
        player.until("Done");
    }
    // A note that was never written reads as empty, which is how the tests see that a step was
    // skipped.
    static std::string noted(const std::string& key) { return NPCState::get(kSam)->notes[key]; }

    void writeSamsChapter(const std::string& text) {
        // The path to write is relative to the data folder, so that folder's own path is cut off
        // the front; the app's folder must lie inside it.
        data.write(phone.appFolder().substr(data.path().size()) + "profiles/instructions10011.plist", text);
    }
};

TEST_F(Story, NotesAreAddedUpAndDecideACondition) {
    // The score becomes 7 + 3 = 10, and 10 > 9 jumps from step 5 to 7, past the note at 6.
    // Compared as text, "10" would come before "9" and the jump would fail.
    play({note("score", "7"), note("score", "3"), jumpIf("[score]", ">", "9", 7), note("skipped", "no"),
          jumpIf("1", "!=", "2", 9), note("reached", "yes")});
    EXPECT_EQ(noted("score"), "10");
    EXPECT_EQ(noted("skipped"), "");
    EXPECT_EQ(noted("reached"), "yes");
}

TEST_F(Story, ASpawnMovesOnOnceWhetherEmptyNestedOrLeftByAJump) {
    const std::string count = note("steps", "1");
    // The second spawn counts one step itself and two in its nested spawn, which makes 3. The last
    // one jumps to step 8, leaving its own count and step 7 undone. "after" is written at steps 5
    // and 8, so a spawn that moved on twice would push it above 2.
    play({spawn(""), spawn(count + "," + spawn(count + "," + count) + R"(, {"type": "unknown"})"), note("after", "1"),
          spawn(jumpIf("a", "=", "a", 8) + "," + count), note("skipped", "no"), note("after", "1")});
    EXPECT_EQ(noted("steps"), "3");
    EXPECT_EQ(noted("after"), "2");
    EXPECT_EQ(noted("skipped"), "");
}

TEST_F(Story, AnUnknownSuccessorLeadsToTheFollowingEntry) {
    writeSamsChapter(R"(<plist><array>
        <dict><key>type</key><string>start_texting_menu</string><key>next</key><integer>404</integer></dict>
        <dict><key>type</key><string>dialogue_line_texting</string><key>text</key><string>Here</string></dict>
    </array></plist>)");
    start(chattingWithSam());
    openChat();
    player.until("Here");
}

TEST_F(Story, AChapterThatGoesRoundInACircleWithoutThePlayerSaysOops) {
    // Steps 3 and 4 lead to each other, so "Done" at step 5 is out of reach.
    letSamWrite(jumpIf("a", "=", "a", 4) + "," + jumpIf("a", "=", "a", 3) + "," + playerLine("Done"));
    start(chattingWithSam());
    greetSam();
    player.until("Oops");
    EXPECT_FALSE(player.sees("Done"));
}

TEST_F(Story, AChapterWhoseFileHasChangedStartsAgain) {
    play({note("a", "1")});
    leaveChat();
    // The added note moves "Done" from step 4 to 5, so the place kept from the first reading no
    // longer fits the file.
    letSamWrite(note("a", "1") + "," + note("b", "1") + "," + playerLine("Done"));
    restart();
    openChat();
    player.until("Hey Sam");
    EXPECT_THAT(sent(RequestType::StoryConversationReset), testing::SizeIs(1));
}

TEST_F(Story, ABrokenChapterSaysOopsAndLeadsBackToTheMenu) {
    start(chattingWithSam());
    // An empty list, a file cut off in the middle and an empty file must all be treated alike.
    for (const auto* file : {"<plist><array></array></plist>", "<plist><array><dict>", ""}) {
        writeSamsChapter(file);
        restart();
        openChatList();
        player.tap("Sam *");
        player.until("Oops");
        player.tap("OK");
        player.until("ChatMenu");
        EXPECT_EQ(NPCState::get(kSam)->conversationsRead(), 0) << file;
        EXPECT_THAT(log.takeErrors(), testing::Each(testing::HasSubstr("instructions10011.plist is corrupt")));
    }
}

TEST_F(Story, TheDateGaugeGrowsEvenlyWithinEachStage) {
    start(returningPlayer());
    const auto& meter = DateMeterController::get();
    // Within the first stage 10 points make 15, so 5 points make half of that, 7.5. Negative
    // points still give a little more than zero.
    for (const auto& [points, percentage] : {std::pair{-4.f, 0.001f}, {5, 7.5f}, {10, 15}, {25, 42.5f}, {99, 50}}) {
        EXPECT_FLOAT_EQ(meter.getPercentage(points), percentage) << points;
    }
    EXPECT_EQ(meter.calculateTreshold(40, 10), 15);
    EXPECT_EQ(meter.calculateTreshold(15, 20), DateMeterController::kNoTreshold);
}

TEST(Notes, AreSummedOnlyWhenBothAreNumbers) {
    // A stored note counts by the number it begins with, so "12abc" and 1 make 13. An added text
    // that is no number replaces the note, as "x" does with 7.
    for (const auto& [stored, added, result] : {std::tuple{"-2", "5", "3"},
                                                {"007", "1", "8"},
                                                {"12abc", "1", "13"},
                                                {"abc", "3", "3"},
                                                {"7", "x", "x"},
                                                {"", "2", "2"}}) {
        BaseDatingController::Notes notes{{"key", stored}};
        EXPECT_EQ(BaseDatingController::updateNote(notes, "key", added, /*addNumbers=*/true), result);
    }
}

}  // namespace
