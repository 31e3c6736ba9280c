/*
 * Follows the community prompts through a running game: the request to follow on Instagram, the
 * sign-in prompt after it and the Discord invitation last. Each test starts a saved player with a
 * chosen number of chapters read and chosen thresholds, then makes the controller look again after
 * changing that number. What has been asked is remembered in the settings and the UI state, and
 * the tests read those beside what is on screen. A prompt that must not come is given a second or
 * more to appear before its absence is checked.
 */
#include "Base/content/Parameters.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "engine/core/Settings.h"
#include "host/java/classes/MmpController.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/community/SocialMediaController.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/state/UIGameState.h"
#include "tests/texting/ChatTest.h"

using namespace engine;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty;

namespace {

class Community : public ChatTest {
protected:
    using ChatTest::ChatTest;

    /// A player chatting with Sam who has read this many chapters, with the follow prompt due at these counts. The
    /// dating experiences, which open with so many chapters, have introduced themselves already.
    static SamplePlayer havingRead(int chapters, ValueVector thresholds) {
        // The returned sample runs this function later, when havingRead() has long returned, so
        // both arguments are captured by value.
        return chattingWithSam().with([chapters, thresholds] {
            DatingExperienceUIState::get().featureIntroPopupShown = true;
            ActiveConversationsState::get().chaptersRead = chapters;
            // Changes the loaded parameters in place and replaces just the thresholds, leaving the
            // other Instagram settings as they are.
            Value& instagram = Parameters::get().parameterMaps["parameters"]["socialMedia"].asValueMap()["instagram"];
            instagram.asValueMap()["likeUsChaptersRead"] = thresholds;
        });
    }

    std::vector<ValueMap> answers() { return java.get<host::java::MmpController>().events("PopUpAnswered"); }

    // Makes the controller check for due prompts on the spot, without the player leaving and
    // re-entering the menu.
    static void lookAgain() { SocialMediaController::get().showPopups(); }
    /// Past its chapters the sign-in prompt waits its turn between the two invitations.
    void closeTheSignInPrompt() {
        player.until("SignInMenu");
        player.tap("exitButton");
        player.untilGone("SignInMenu");
    }
};

TEST_F(Community, ThresholdsPassedUnseenGiveOneFollowPromptAndFollowingEndsThem) {
    // The show count tells how many thresholds are used up, not how many prompts were seen. At 25
    // chapters 5 and 20 are passed and 50 is not, so a single prompt takes the count from 0 to 2.
    start(havingRead(25, {Value(5), Value(20), Value(50)}));
    player.until("Love Lumiq?");
    EXPECT_EQ(Settings::get().getInt("instagramShowCount"), 2) << "20 was passed too, and the prompt counts itself";
    player.wait(1);
    screenshot("community_follow");

    // A look while the prompt is still open must not line up a second one; the wait after it
    // closes would give that one time to show.
    lookAgain();
    player.tap("Follow us");
    player.untilGone("Love Lumiq?");
    player.wait(1);
    EXPECT_FALSE(player.sees("InstagramFollowUsPopup")) << "one threshold, one prompt";
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.openURL"), ElementsAre("https://lumiq.game/instagram"));
    EXPECT_TRUE(Settings::get().getBool("instagramLiked"));
    EXPECT_THAT(answers(), ElementsAre(AllOf(HasField("Name", "Instagram"), HasField("Answer", "FOLLOW US"),
                                             HasField("Category", "Social Media"))));

    // 60 passes the last threshold, 50, which is still unused. Only the stored "instagramLiked"
    // can hold the prompt back here.
    ActiveConversationsState::get().chaptersRead = 60;
    lookAgain();
    player.wait(1);
    EXPECT_FALSE(player.sees("Love Lumiq?")) << "a follower is not asked again";
}

TEST_F(Community, MaybeLaterWaitsForTheNextThresholdAndNoPromptOpensOverAStory) {
    start(havingRead(5, {Value(5), Value(20)}));
    player.tap("Maybe later");
    player.untilGone("Love Lumiq?");
    EXPECT_EQ(Settings::get().getInt("instagramShowCount"), 1);
    EXPECT_FALSE(Settings::get().getBool("instagramLiked"));

    // The second threshold falls due just as the chat opens, so the look below meets an open story
    // with a prompt waiting.
    ActiveConversationsState::get().chaptersRead = 20;
    openChat();
    player.tap("Close");  // The ad that opens a chapter at this count.
    lookAgain();
    player.wait(1);
    EXPECT_FALSE(player.sees("Love Lumiq?")) << "not while a story is open";

    // Nobody calls lookAgain() here: coming back from the chat is enough for the menu to look by
    // itself. The count reaching 2 shows that the look during the story used up nothing.
    leaveChat();
    player.until("Love Lumiq?");
    EXPECT_EQ(Settings::get().getInt("instagramShowCount"), 2);
}

TEST_F(Community, TheDiscordInvitationWaitsItsTurnOnceAndComesOnce) {
    // 30 chapters make the follow prompt, the sign-in prompt and the Discord invitation due
    // together, so they have to queue.
    start(havingRead(30, {Value(5)}));
    player.until("Love Lumiq?");
    // Three looks while the follow prompt is open must still leave just one Discord invitation
    // waiting.
    for (int look = 0; look < 3; ++look) lookAgain();

    player.tap("Maybe later");
    closeTheSignInPrompt();
    player.until("Meet other players");
    EXPECT_TRUE(UIGameState::get().discordPopupShown);
    player.wait(1);
    screenshot("community_discord");
    player.tap("Join us");
    player.untilGone("Meet other players");
    player.wait(2);
    EXPECT_FALSE(player.sees("DiscordJoinPopup")) << "however often the menu looked while it waited";
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.openURL"), ElementsAre("https://lumiq.game/discord"));

    // discordPopupShown is set by now, so a fresh look does not bring the invitation back,
    // although it was tapped rather than declined.
    lookAgain();
    player.wait(1);
    EXPECT_FALSE(player.sees("Meet other players"));
}

// With 4 chapters not even the first threshold, 5, is reached and the count stays 0. The jump to
// 60 passes all three at once: one prompt opens and the count goes straight to 3, which leaves no
// threshold for a later look.
TEST_F(Community, ThresholdsJumpedOverGiveOnePromptAndTheLastOneEndsThem) {
    start(havingRead(4, {Value(5), Value(20), Value(50)}));
    player.wait(1);
    EXPECT_FALSE(player.sees("Love Lumiq?"));
    EXPECT_EQ(Settings::get().getInt("instagramShowCount"), 0);

    ActiveConversationsState::get().chaptersRead = 60;
    lookAgain();
    player.tap("Maybe later");
    player.untilGone("Love Lumiq?");
    EXPECT_EQ(Settings::get().getInt("instagramShowCount"), 3);
    lookAgain();
    player.wait(1);
    EXPECT_FALSE(player.sees("Love Lumiq?")) << "every threshold has had its prompt";
}

TEST_F(Community, TheSettingsOfferTheServerOnceItsRequirementsPassAndItsButtonOpensIt) {
    // Without thresholds no follow prompt can open over the settings.
    start(havingRead(3, {}));
    PlayerProfileController::get().openSettings(/*throughProfile=*/false);
    player.until("SettingsMenu");
    player.scrollTo("Join us on Discord");
    // To the end of the list, where the last entry stays clear of the footer.
    player.drag({0.5f, 0.7f}, {0.5f, 0.2f});
    player.wait(1);
    screenshot("settings_with_community");
    player.tap("Join us on Discord");
    player.wait(1);
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.openURL"), ElementsAre("https://lumiq.game/discord"));
    EXPECT_THAT(java.get<host::java::MmpController>().events("ButtonClicked"), Contains(HasField("Name", "Discord")));
    // The one tap is reported twice, as a clicked button and as an answered popup, even though it
    // came from the settings list.
    EXPECT_THAT(answers(), ElementsAre(HasField("Name", "Discord")));
}

class CommunityOnAShortPhone : public Community {
protected:
    CommunityOnAShortPhone() : Community(Size(750, 1334)) {}
};

// The calls to until() prove only that both invitations open at this size; whether they fit is
// left to the screenshots.
TEST_F(CommunityOnAShortPhone, BothInvitationsFit) {
    start(havingRead(30, {Value(5)}));
    player.until("Love Lumiq?");
    player.wait(1);
    screenshot("community_follow_short");
    player.tap("Maybe later");
    closeTheSignInPrompt();
    player.until("Meet other players");
    player.wait(1);
    screenshot("community_discord_short");
}

}  // namespace
