/*
 * Follows the rating prompt from the end of a chapter to the player's answer. Finishing a chapter
 * whose count is listed only raises a flag in the session; the prompt itself waits for the main
 * menu. The tests then check the popups, the requests sent to the server and the state that
 * decides whether the prompt may come back.
 */
#include "Base/content/Parameters.h"
#include "Base/server/RequestType.h"
#include "shell/state/SessionState.h"
#include "tests/texting/ChatTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;

namespace {

class AppRating : public ChatTest {
protected:
    using ChatTest::ChatTest;

    /// Sam's chapter ends after one line, with the prompt due at the counts given. The dating experiences, which have
    /// not introduced themselves, are not open to a player of so few chapters, and hold nothing back.
    void finishSamsChapterWithPromptsAt(ValueVector counts) {
        letSamWrite(line("Hello") + playerLine("Bye!"));
        // The counts are captured by value, so the setup step keeps a list of its own whenever it
        // is run.
        start(chattingWithSam().with(
            [counts] { Parameters::get().parameterMaps["parameters"]["chaptersForRatingPrompt"] = counts; }));
        greetSam();
        player.tap("Bye!");
        player.until("went offline");
    }
};

TEST_F(AppRating, AListedChapterCountAsksOnceInTheMainMenuAndNoThanksThePlayer) {
    finishSamsChapterWithPromptsAt({Value(1)});
    EXPECT_TRUE(SessionState::get().appRatingPopupShouldBeDisplayed);
    EXPECT_FALSE(player.sees("Enjoying Lumiq?")) << "not over the story";

    leaveChat();
    player.until("Enjoying Lumiq?");
    player.wait(1);
    screenshot("rating_prompt");
    // The flag is reported twice: true when the chapter makes the prompt due, and false once the
    // prompt has been shown.
    EXPECT_THAT(sent(RequestType::SetAppRatingShouldBeShown),
                ElementsAre(HasField("value", true), HasField("value", false)));

    player.tap("NO");
    player.until("Thanks for your feedback!");
    player.until("*support@lumiq.game*");
    player.wait(1);
    screenshot("rating_thanks");
    EXPECT_THAT(sent(RequestType::AppRatingStateSet), ElementsAre(HasField("state", 2)));
    player.tap("Ok");
    player.untilGone("Thanks for your feedback!");

    // Starting again shows that the answer was kept and that the lowered flag did not come back.
    restart();
    EXPECT_EQ(SessionState::get().appRatingState, AppRatingState::Later);
    EXPECT_FALSE(SessionState::get().appRatingPopupShouldBeDisplayed);
    EXPECT_FALSE(player.sees("Enjoying Lumiq?"));
}

TEST_F(AppRating, YesOpensTheRatingPageAndNoPromptFollows) {
    finishSamsChapterWithPromptsAt({Value(1)});
    leaveChat();
    player.tap("YES");
    player.untilGone("Enjoying Lumiq?");
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.openURL"), ElementsAre("https://store.example/lumiq"));
    player.tap("Back to the game");  // From the store's page.
    EXPECT_THAT(sent(RequestType::AppRatingStateSet), ElementsAre(HasField("state", 1)));

    // Raises the flag by hand, so that only the stored answer can hold the prompt back.
    SessionState::get().appRatingPopupShouldBeDisplayed = true;
    openChat();
    leaveChat();
    player.wait(1);
    EXPECT_FALSE(player.sees("Enjoying Lumiq?")) << "a rated app is never asked again";
}

TEST_F(AppRating, OtherCountsAskNothing) {
    // One chapter has been finished, which matches neither 2 nor 5, so not even the flag is
    // reported.
    finishSamsChapterWithPromptsAt({Value(2), Value(5)});
    leaveChat();
    player.wait(1);
    EXPECT_FALSE(player.sees("Enjoying Lumiq?"));
    EXPECT_THAT(sent(RequestType::SetAppRatingShouldBeShown), IsEmpty());
}

class AppRatingOnAShortPhone : public AppRating {
protected:
    // The size goes through the constructors that the base fixture inherits. Besides the pictures,
    // the test relies on NO being within reach of a tap.
    AppRatingOnAShortPhone() : AppRating(Size(750, 1334)) {}
};

TEST_F(AppRatingOnAShortPhone, BothPopupsFit) {
    finishSamsChapterWithPromptsAt({Value(1)});
    leaveChat();
    player.until("Enjoying Lumiq?");
    player.wait(1);
    screenshot("rating_prompt_short");
    player.tap("NO");
    player.until("Thanks for your feedback!");
    player.wait(1);
    screenshot("rating_thanks_short");
}

}  // namespace
