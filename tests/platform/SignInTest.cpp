/*
 * Plays the whole game against a scripted Java side and a test server, to check signing in with
 * Google, Facebook and the games service. A test sets the script that answers the next sign-in,
 * taps through the settings page or opens the popup directly, and then compares the server's
 * requests, the analytics events and what the screen shows. The order matters: scripts must be set
 * before the tap or the start that uses them. Request and event logs grow during a test, so where
 * a later phase is counted alone, the server's log is cleared first.
 */
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/RequestType.h"
#include "Base/util/Encryption.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/creation/AvatarItems.h"
#include "engine/core/Settings.h"
#include "host/java/classes/MmpController.h"
#include "host/java/classes/SignIns.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GameCenterCommunicator.h"
#include "platform/social/QRSSocial.h"
#include "platform/social/SignInMenu.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/UIGameState.h"
#include "tests/settings/SettingsPageTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using host::java::SignInOutcome;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

// The hairstyle that the first game is expected to have. It differs from the 27102 of lookCurly,
// so after a restore it tells the two games apart.
constexpr int kAlexsHair = 27101;

/// The second of the photos that the first-time flow offers, with curls.
void lookCurly() {
    // These ids are handed over twice, as a built look and one by one, so both are taken from this
    // one value and can't disagree.
    constexpr AvatarItems kCurly{.skinId = 23102, .hairstyleId = 27102, .outfitId = 14005, .backgroundId = 30002};
    PlayerStateController::get().setPlayerLookFTUE(*kCurly.createLook(), kCurly.skinId, kCurly.hairstyleId,
                                                   kCurly.outfitId, kCurly.backgroundId, /*predefined=*/true);
}

/// The running game, signed in to no account, with the settings page a few taps away.
class SignIn : public SettingsPageTest {
protected:
    using SettingsPageTest::SettingsPageTest;

    /// Through the header's profile button, as a player goes.
    void openSettings() {
        // Each press needs the page that the one before it opened. The wait at the end lets
        // callers press a button of the settings page straight away.
        press("playerProfileButton");
        press("Settings");
        player.until("SettingsMenu");
    }
    /// The Google sign-in of the settings page, answered in the phone's account dialog.
    void signInWithGoogle() {
        // The last tap looks for the account name in the script, so a test that changes the script
        // does so before calling this.
        openSettings();
        press("signInButton");
        press("googleButton");
        press(java.get<host::java::GoogleSignInController>().next.accountName);
    }
    /// The digest of the id that the server is told.
    std::string signInWithFacebook() {
        // With the outcome fixed beforehand, the login is answered without the account dialog, so
        // no account has to be tapped here as it is for Google.
        facebook().outcome = SignInOutcome::Success;
        openSettings();
        press("signInButton");
        press("facebookButton");
        return orvautils::encryption::sha1Base64(facebook().userId);
    }
    std::vector<ValueMap> analytics(std::string_view name) const {
        return java.get<host::java::MmpController>().events(name);
    }
    // Both helpers return references to the controller's own script, so assigning through them
    // changes how the next sign-in is answered.
    host::java::SignInScript& google() { return java.get<host::java::GoogleSignInController>().next; }
    host::java::SignInScript& facebook() { return java.get<host::java::QXFacebookCommunicator>().next; }
};

// The first phone claims an account that nobody has; the second, with another player, finds it
// taken and is offered the older game. Gems (77 against 5) and hair (27101 against 27102) show
// which of the two games is loaded at the end.
TEST_F(SignIn, ASecondPhoneSignedInToTheSameGoogleAccountRestoresTheFirstGame) {
    start(returningPlayer().withGems(77));
    // Copied now, because the server's current name is another one once the phone has been
    // switched.
    const std::string first = server.username();
    press("playerProfileButton");
    screenshot("sign_in_first_phone_profile");
    press("backButton");
    signInWithGoogle();
    const std::string hash = orvautils::encryption::sha1Base64(google().userId);
    // Matches exactly one request, holding the digest and no other key; the raw account id must
    // not be in it.
    EXPECT_THAT(server.requests(RequestType::UpdatePlayerSocialData), ElementsAre(ValueMap{{"googleId", hash}}));
    // Nobody had the account: this phone's player keeps it, and nothing reloads.
    EXPECT_THAT(server.requests(RequestType::SetUsernameForSocialData),
                ElementsAre(AllOf(HasField("googleId", hash), HasField("username", first))));
    EXPECT_TRUE(player.sees("SIGN OUT"));
    EXPECT_THAT(analytics("LogInMade"), SizeIs(1));

    // The log is cleared after the switch, so the counts below cover the second phone alone.
    phone.switchToAnotherPhone();
    server.clearLog();
    start(returningPlayer().withGems(5).with(lookCurly));
    // If both phones had the same player, a restore would change nothing and the checks below
    // would prove nothing, so the test stops here.
    ASSERT_NE(server.username(), first);
    signInWithGoogle();
    const auto sent = server.requests(RequestType::UpdatePlayerSocialData);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(stringForKey(sent[0], "googleId"), hash);
    // SHA-1 gives 20 bytes, and Base64 writes each started group of 3 as 4 characters: 7 groups
    // make 28, padding included.
    EXPECT_EQ(hash.size(), 28u);
    EXPECT_TRUE(player.sees("Restore my old game"));
    EXPECT_FALSE(player.sees("SignInMenu"));
    screenshot("sign_in_restore_choice");

    // The choice has to be confirmed before the account's name is sent. That request carries the
    // first phone's name, not the one this phone started with.
    press("Restore my old game");
    press("Yes");
    EXPECT_THAT(server.requests(RequestType::SetUsernameForSocialData),
                ElementsAre(AllOf(HasField("googleId", hash), HasField("username", first))));
    // Accepting the older game loads the game again, so the state is read only after the new start
    // and fetched afresh through get().
    player.untilGameStarts();
    player.wait(2);
    EXPECT_EQ(server.username(), first);
    EXPECT_EQ(player.gems(), 77);
    EXPECT_EQ(PlayerState::get().hairstyleProfileId, kAlexsHair);
    press("playerProfileButton");
    screenshot("sign_in_restored_profile");
}

// No first phone is played here: the sample brings an account that already has a game, with 350
// gems.
TEST_F(SignIn, TheSampleSecondPhoneIsOfferedTheGameOfTheFirstOnceSignedInToGoogle) {
    start(host::playerOnASecondPhone());
    const std::string own = server.username();
    signInWithGoogle();
    EXPECT_TRUE(player.sees("Restore my old game"));
    press("Restore my old game");
    press("Yes");
    player.untilGameStarts();
    player.wait(2);
    EXPECT_NE(server.username(), own);
    EXPECT_EQ(player.gems(), 350);

    restart();
    EXPECT_EQ(player.gems(), 350) << "the phone plays the first phone's game from now on";
}

TEST_F(SignIn, ThePopupOffersFacebookAndGoogleAndStaysUntilClosed) {
    start(returningPlayer());
    openSettings();
    press("signInButton");
    screenshot("sign_in_menu");
    EXPECT_TRUE(player.sees("Sign In"));
    EXPECT_FALSE(player.sees("appleButton"));
    const Rect facebookButton = player.node("facebookButton").getWorldBoundingBox();
    const Rect googleButton = player.node("googleButton").getWorldBoundingBox();
    // The boxes must not overlap, and the gap must stay under half a button: for a height of 100,
    // more than 0 and less than 50.
    EXPECT_GT(facebookButton.minY(), googleButton.maxY());
    EXPECT_LT(facebookButton.minY() - googleButton.maxY(), facebookButton.size.height / 2);

    player.back();
    player.wait(1);
    EXPECT_TRUE(player.sees("SignInMenu")) << "the back key does nothing here";

    // A cancelled sign-in leaves the popup open, sets no flag and sends nothing to the server, yet
    // the tap itself is still reported to analytics.
    google().outcome = SignInOutcome::Cancel;
    press("googleButton");
    EXPECT_TRUE(player.sees("SignInMenu"));
    EXPECT_FALSE(Settings::get().getBool("googleLoginClicked"));
    EXPECT_THAT(server.requests(RequestType::UpdatePlayerSocialData), IsEmpty());
    EXPECT_THAT(analytics("ButtonClicked"),
                testing::Contains(AllOf(HasField("Name", "Google Sign In"), HasField("Category", "Social Media"))));

    press("exitButton");
    EXPECT_FALSE(player.sees("SignInMenu"));
    EXPECT_TRUE(player.sees("SIGN IN"));
}

TEST_F(SignIn, ThePopupTakesItsTextsFromTheParametersAndFallsBackOnItsOwn) {
    start(returningPlayer());
    // A reference into the live parameters, not a copy, so the edits below reach the popup. Each
    // popup is created after its edit.
    ValueMap& texts =
        Parameters::get().parameterMaps["parameters"]["socialMedia"].asValueMap()["signInMenu"].asValueMap();
    texts["title"] = "Keep your story safe";
    HudLayer::get().showPopup(SignInMenu::create(), Show::AtOnce);
    player.wait(1);
    EXPECT_TRUE(player.sees("Keep your story safe"));
    press("exitButton");

    // An empty text and a missing one both have to lead to the built-in wording.
    texts["title"] = "";
    texts.erase("description");
    HudLayer::get().showPopup(SignInMenu::create(), Show::AtOnce);
    player.wait(1);
    EXPECT_TRUE(player.sees("Sign In"));
    EXPECT_TRUE(player.sees("Sign in to your account to save your current game progress."));
}

class SignInOnAShortPhone : public SignIn {
protected:
    SignInOnAShortPhone() : SignIn(Size(750, 1334)) {}
};

// Google's button is the lower of the two, so if its bottom edge is at 0 or above, neither is cut
// off below. No outcome is scripted, so the Facebook tap opens the account dialog.
TEST_F(SignInOnAShortPhone, ThePopupFitsTheWindow) {
    start(returningPlayer());
    openSettings();
    press("signInButton");
    screenshot("sign_in_menu_short");
    EXPECT_GE(player.node("googleButton").getWorldBoundingBox().minY(), 0);
    press("facebookButton");
    screenshot("sign_in_account_dialog_short");
    EXPECT_TRUE(player.sees("Choose an account"));
}

TEST_F(SignIn, FacebookSendsTheDigestOfItsIdAndATapWhileItIsOpenDoesNothing) {
    start(returningPlayer());
    const std::string hash = signInWithFacebook();
    EXPECT_THAT(server.requests(RequestType::UpdatePlayerSocialData), ElementsAre(ValueMap{{"facebookId", hash}}));
    EXPECT_FALSE(player.sees("SignInMenu")) << "the server's answer closes it";

    // Counted after the sign-in, as a baseline. With the session open, the second popup's button
    // must add neither a login call nor a click.
    const auto clicks = analytics("ButtonClicked").size();
    HudLayer::get().showPopup(SignInMenu::create(), Show::AtOnce);
    press("facebookButton");
    EXPECT_THAT(java.calls("QXFacebookCommunicator.login"), SizeIs(1));
    EXPECT_THAT(analytics("ButtonClicked"), SizeIs(clicks));

    press("exitButton");
    EXPECT_TRUE(player.sees("SIGN OUT"));
    // The same button now reads SIGN OUT and asks for a YES before it ends the session.
    press("signInButton");
    press("YES");
    EXPECT_TRUE(player.sees("SIGN IN"));
    EXPECT_THAT(analytics("LogOutMade"), SizeIs(1));
    EXPECT_EQ(FacebookCommunicator::hashedFacebookId(), "");
}

TEST_F(SignIn, AnAccountThatGivesNoIdIsNotSentAsTheDigestOfNothing) {
    start(returningPlayer());
    // Assigning a whole script resets the members not named here to their defaults.
    google() = {.outcome = SignInOutcome::Success, .userId = ""};
    openSettings();
    press("signInButton");
    press("googleButton");
    // One request is sent, but its map is empty. Hashing an empty id would still give a digest,
    // and accounts without an id would then share it.
    EXPECT_THAT(server.requests(RequestType::UpdatePlayerSocialData), ElementsAre(IsEmpty()));
}

TEST_F(SignIn, ASessionReportedWhileLoadingKeepsItsIdForTheRequestsThatFollow) {
    start(returningPlayer());
    const std::string hash = signInWithFacebook();

    // At the next start the phone reports the open session before the game has a state to take it.
    restart();
    // Drops the request of the sign-in before the restart. Nobody taps sign-in again, so the
    // digest below can only come from the session that the phone reported.
    server.clearLog();
    QRSSocial::get().updatePlayerSocialData();
    player.wait(2);
    EXPECT_THAT(server.requests(RequestType::UpdatePlayerSocialData), ElementsAre(ValueMap{{"facebookId", hash}}));
}

TEST_F(SignIn, FinishedAchievementsWaitUntilTheGamesServiceIsSignedIn) {
    // Set before the start, because the phone signs in to the games service as the app starts.
    java.get<host::java::GoogleGamesController>().outcome = SignInOutcome::Failure;
    start(returningPlayer());
    GameCenterCommunicator& games = GameCenterCommunicator::get();
    // Only a full 100 counts as finished, so 99.99 isn't put in the queue.
    games.reportAchievement("first_match", 99.99f);
    EXPECT_THAT(UIGameState::get().googlePlayAchToReportFinished, IsEmpty());
    games.reportAchievement("first_match", 100.f);
    games.reportAchievement("first_date", 100.f);
    EXPECT_THAT(UIGameState::get().googlePlayAchToReportFinished, ElementsAre("first_date", "first_match"));

    // A refused batch must not empty the queue. Java's log below therefore holds the same two ids
    // twice, once for the refused attempt and once for the accepted one; both lists are sorted,
    // not in the order of reporting.
    java.get<host::java::GoogleGamesController>().acceptsBatches = false;
    java.callNative("GoogleGamesController.googleApiConnectionCallback", true);
    EXPECT_THAT(UIGameState::get().googlePlayAchToReportFinished, SizeIs(2)) << "kept for the next attempt";

    java.get<host::java::GoogleGamesController>().acceptsBatches = true;
    java.callNative("GoogleGamesController.googleApiConnectionCallback", true);
    EXPECT_THAT(java.texts("GoogleGamesController.sReportSavedAchievements"),
                ElementsAre(R"(["first_date","first_match"])", R"(["first_date","first_match"])"));
    EXPECT_THAT(UIGameState::get().googlePlayAchToReportFinished, IsEmpty());

    // Once signed in, an achievement goes straight to Java and skips the queue.
    games.reportAchievement("first_kiss", 100.f);
    EXPECT_THAT(java.texts("GoogleGamesController.sReportAchievement"), ElementsAre("first_kiss"));
    EXPECT_THAT(UIGameState::get().googlePlayAchToReportFinished, IsEmpty());
}

TEST_F(SignIn, AGamesServiceAnswerFromBeforeTheStartIsTakenOnce) {
    start(returningPlayer());
    EXPECT_TRUE(GameCenterCommunicator::get().isSignedIn()) << "the phone signs in as the app starts";
    // The setting marks an answer that came too early. It must be off again after the start has
    // used it, or the same answer could be taken a second time.
    EXPECT_FALSE(Settings::get().getBool(GameCenterCommunicator::kEarlyConnectionKey));
}

}  // namespace
