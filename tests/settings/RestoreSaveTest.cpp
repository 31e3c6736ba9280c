#include "Base/server/RequestType.h"
#include "Base/server/ResponseType.h"
#include "engine/core/Settings.h"
#include "shell/app/GameApp.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr double kMarchFifth2024 = 1709640000;  // Noon, UTC.

class RestoreSave : public GameTest {
protected:
    using GameTest::GameTest;

    /// What the server answers when the signed-in account already belongs to another user name.
    void offer(std::string_view username, int status = 0) {
        server.sendServerMessage(ResponseType::CrossplayUsernames,
                                 {{"status", status},
                                  {"users", ValueVector{ValueMap{{"username", std::string(username)},
                                                                 {"lastActiveTime", kMarchFifth2024}}}}});
        player.wait(2);
    }
    // The wait lets the next question come up, since the following press looks for a button on it.
    void press(std::string_view target) {
        player.tap(target);
        player.wait(2);
    }
};

TEST_F(RestoreSave, RestoringTellsTheServerTheOtherNameAndReloads) {
    start(returningPlayer());
    // The stand-in binds only names that it knows.
    server.answerWith(RequestType::SetUsernameForSocialData, ResponseType::SaveRestored);
    offer("player-other");
    screenshot("restore_choice");
    press("Restore my old game");
    screenshot("restore_confirmation");
    press("Yes");
    EXPECT_THAT(server.requests(RequestType::SetUsernameForSocialData),
                ElementsAre(HasField("username", "player-other")));
    player.until([] { return GameApp::get().saveRestored; }, "the restored game to load");
    EXPECT_EQ(Settings::get().getString("kUserDefaultNewCrossplayUsername"), "");
}

TEST_F(RestoreSave, KeepingAsksAgainOnNoAndSendsTheOwnNameOnYes) {
    start(returningPlayer());
    offer("player-other");
    press("Keep this game");
    screenshot("restore_keep_confirmation");
    EXPECT_TRUE(player.sees("Current game"));
    // No leads back to the choice, from where the player can decide again. The list of requests
    // below has one entry, so this first round sent nothing.
    press("No");
    EXPECT_TRUE(player.sees("Restore my old game"));
    press("Keep this game");
    press("Yes");
    EXPECT_THAT(server.requests(RequestType::SetUsernameForSocialData),
                ElementsAre(HasField("username", server.username())));
    player.wait(2);
    // Keeping the game sends the player's own name but loads nothing anew.
    EXPECT_FALSE(GameApp::get().saveRestored);
}

TEST_F(RestoreSave, ATapBesideTheChoiceAsksToRestoreAndAFailedAnswerChangesNothing) {
    start(returningPlayer());
    offer("player-other", /*status=*/1);
    EXPECT_FALSE(player.sees("Restore my old game"));

    offer(server.username());  // The player's own account: nothing to choose.
    EXPECT_FALSE(player.sees("Restore my old game"));
    // One request has gone out by now without any tap, so an offer that shows no choice can still
    // lead to a message to the server.
    EXPECT_THAT(server.requests(RequestType::SetUsernameForSocialData), SizeIs(1));

    offer("player-other");
    // A tap in the corner does not dismiss the choice. It counts as the wish to restore and leads
    // to that confirmation, and No returns to the choice as usual.
    player.tapAt({5, 5});
    player.wait(2);
    EXPECT_TRUE(player.sees("Restore progress"));
    press("No");
    EXPECT_TRUE(player.sees("Restore my old game"));
}

class RestoreSaveOnAShortPhone : public RestoreSave {
protected:
    RestoreSaveOnAShortPhone() : RestoreSave(Size(750, 1334)) {}
};

TEST_F(RestoreSaveOnAShortPhone, TheChoiceFitsTheWindow) {
    start(returningPlayer());
    offer("player-other");
    screenshot("restore_choice_short");
    // A lower edge at 0 or above means that the button is not cut off at the foot of the short
    // window.
    EXPECT_GE(player.node("continueButton").getWorldBoundingBox().minY(), 0);
    press("Restore my old game");
    screenshot("restore_confirmation_short");
    EXPECT_TRUE(player.sees("Restore progress"));
}

}  // namespace
