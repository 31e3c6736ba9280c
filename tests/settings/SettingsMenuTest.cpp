/*
 * Plays the running game through its settings page: the toggles, the links that open the browser,
 * and the deletion of the account. The toggles are followed from the tap into the stored settings,
 * the analytics events and the sound engine, and then across a restart. Deletion asks twice before
 * it sends a request, and the tests cover a server that answers, one that stays silent, and a
 * player who backs out. A last test checks how text is encoded for a support link.
 */
#include <filesystem>

#include "Base/hud/HudLayer.h"
#include "Base/server/QRSManager.h"
#include "Base/server/RequestType.h"
#include "avatar/pictures/AvatarCreator.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Settings.h"
#include "engine/sound/SoundEngine.h"
#include "engine/text/Label.h"
#include "host/java/classes/MmpController.h"
#include "host/java/classes/OrvaAndroidFunctions.h"
#include "platform/sound/WwiseWrapper.h"
#include "settings/contact/SupportEmail.h"
#include "shell/app/GameApp.h"
#include "shell/state/GameState.h"
#include "tests/settings/SettingsPageTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The running game, with the settings page one tap away.
class SettingsPage : public SettingsPageTest {
protected:
    using SettingsPageTest::SettingsPageTest;

    std::vector<ValueMap> analytics(std::string_view name) const {
        return java.get<host::java::MmpController>().events(name);
    }

    /// The terms, the privacy policy and the social link each open the phone's browser over the game, under the
    /// page's address, and the player comes back to the page that she left, by the browser's button or by the back
    /// key, which leaves the browser.
    void openEachLink(const std::string& suffix) {
        // The suffix keeps the screenshots of the two screen sizes apart, as both tests run this
        // same tour.
        start(returningPlayer());
        openSettingsPage();
        bool byBackKey = false;
        const auto visit = [&](std::string_view page, const std::string& shot, std::string_view from) {
            player.until(page);
            screenshot("link_" + shot + suffix);
            // exchange() returns the old value and stores the opposite, so the visits alternate:
            // the first returns by the button, the second by the back key, the third by the button
            // again.
            std::exchange(byBackKey, !byBackKey) ? player.back() : player.tap("Back to the game");
            player.untilGone(page);
            EXPECT_TRUE(player.sees(from));
        };
        press("termsButton");
        visit("lumiq.game/terms", "terms", "SettingsMenu");
        press("instagramButton");
        visit("lumiq.game/instagram", "instagram", "SettingsMenu");
        press("privacyPolicyButton");
        player.until("PrivacyPolicyMenu");
        // This link sits inside the policy popup, so the player has to come back to that popup and
        // not to the settings page behind it.
        press("privacyPolicyItem");
        visit("lumiq.game/privacy", "privacy", "PrivacyPolicyMenu");
        EXPECT_THAT(
            java.texts("OrvaAndroidFunctions.openURL"),
            ElementsAre("https://lumiq.game/terms", "https://lumiq.game/instagram", "https://lumiq.game/privacy"));
    }
};

TEST_F(SettingsPage, TogglesAreStoredReportedAndSurviveARestart) {
    start(returningPlayer());
    openSettingsPage();
    screenshot("settings");
    EXPECT_TRUE(player.sees("toggleNodeOnButton_1"));
    EXPECT_FALSE(player.sees("toggleNode_3"));  // Notifications are allowed already.

    press("toggleNodeOnButton_1");
    EXPECT_TRUE(player.sees("toggleNodeOffButton_1"));
    // The default passed here is true, so a false can only come from a stored value.
    EXPECT_FALSE(Settings::get().getBool("settingsMusicOn", true));
    EXPECT_THAT(analytics("SettingChanged"), ElementsAre(ValueMap{{"Name", "Music"}, {"Answer", "off"}}));
    EXPECT_FALSE(WwiseWrapper::get().soundEngine().isPlaying("startgamemenu"));

    press("toggleNodeOnButton_0");
    press("toggleNodeOnButton_2");
    press("toggleNodeOffButton_2");
    // Four changes so far: one each for toggles 1 and 0, and two for toggle 2, which goes off and
    // on again.
    EXPECT_THAT(analytics("SettingChanged"), SizeIs(4));

    // After the restart the page has to show what was stored: toggles 0 and 1 off, and toggle 2
    // on, since its second press undid the first.
    restart();
    EXPECT_FALSE(WwiseWrapper::get().soundEngine().isPlaying("startgamemenu"));
    openSettingsPage();
    EXPECT_TRUE(player.sees("toggleNodeOffButton_0"));
    EXPECT_TRUE(player.sees("toggleNodeOffButton_1"));
    EXPECT_TRUE(player.sees("toggleNodeOnButton_2"));
    EXPECT_FALSE(Settings::get().getBool("settingsSoundEffectsOn", true));
}

// Sets the permission state in the constructor, before the game starts, so the settings page finds
// it in place when it opens.
class SettingsPageWithoutPermission : public SettingsPage {
protected:
    SettingsPageWithoutPermission() {
        java.get<host::java::OrvaAndroidFunctions>().asksForNotificationPermission = true;
    }
};

TEST_F(SettingsPageWithoutPermission, TheNotificationsRowAsksThePlatform) {
    start(returningPlayer());
    openSettingsPage();
    // The row shows only while the permission is missing. Where notifications are allowed already,
    // it is hidden.
    EXPECT_TRUE(player.sees("toggleNodeOffButton_3"));
    press("toggleNodeOffButton_3");
    EXPECT_THAT(analytics("ButtonClicked"), testing::Contains(HasField("Name", "Notification button")));
    EXPECT_THAT(java.calls("OrvaAndroidFunctions.requestNotificationPermission"), SizeIs(1));
}

class SettingsPageOnAShortPhone : public SettingsPage {
protected:
    SettingsPageOnAShortPhone() : SettingsPage(Size(750, 1334)) {}
};

TEST_F(SettingsPage, EachLinkOpensThePhonesBrowserOverTheGame) {
    openEachLink("");
}

TEST_F(SettingsPageOnAShortPhone, EachLinkOpensThePhonesBrowserOverTheGame) {
    openEachLink("_short");
}

TEST_F(SettingsPageOnAShortPhone, EveryEntryCanBeScrolledTo) {
    start(returningPlayer());
    openSettingsPage();
    screenshot("settings_short");
    player.scrollTo("contactButton");
    screenshot("settings_short_scrolled");
    EXPECT_TRUE(player.sees("Terms of service"));
}

// Account deletion

TEST_F(SettingsPageOnAShortPhone, TheDeletionQuestionsGrowWithTheirWordsAtTheirSize) {
    start(returningPlayer());
    openSettingsPage();
    press("accountDeletionButton");
    screenshot("settings_delete_first_short");
    const auto& words = player.node<Label>("descriptionLabel");
    // Equal sizes mean that the label was not shrunk to fit the popup.
    EXPECT_FLOAT_EQ(words.getRenderingFontSize(), words.getFontSize());
    press("Confirm");
    screenshot("settings_delete_second_short");
    // Looked up again, because `words` refers to the label of the first question and this is the
    // second.
    const auto& again = player.node<Label>("descriptionLabel");
    EXPECT_FLOAT_EQ(again.getRenderingFontSize(), again.getFontSize());
    EXPECT_GE(player.node("confirmBtn").getWorldBoundingBox().minY(), 0);
}

TEST_F(SettingsPage, DeletingTheAccountWipesTheDeviceAndTheNextStartIsANewPlayer) {
    start(returningPlayer().withGems(77));
    // Changes a setting away from its default, so that the wipe has something to remove.
    Settings::get().setBool("settingsMusicOn", false);
    AvatarCreator::createPlayerAvatarIfNecessary();
    const std::string look = FileUtils::get().getWritablePath() + std::string(AvatarCreator::kCurrentLookFile);
    const std::string chats = GameApp::get().chatMessagesPath;
    std::filesystem::create_directories(chats);
    // The look file and the chats folder have to exist before the deletion. Without that, the
    // checks for their absence at the end would pass even if nothing had been deleted.
    ASSERT_TRUE(std::filesystem::exists(look));
    openSettingsPage();
    press("accountDeletionButton");
    screenshot("settings_delete_first");
    press("Confirm");
    screenshot("settings_delete_second");
    press("Yes");
    player.wait(2);
    EXPECT_THAT(server.requests(RequestType::DeleteUserAccount), SizeIs(1));
    player.until("Account Deleted");
    screenshot("settings_account_deleted");
    // Reads the key with both defaults to prove that nothing is stored. A stored false would fail
    // the first half and a stored true the second; only a missing key returns each default as
    // given.
    EXPECT_TRUE(Settings::get().getBool("settingsMusicOn", true) && !Settings::get().getBool("settingsMusicOn", false));
    EXPECT_FALSE(std::filesystem::exists(chats));
    EXPECT_FALSE(std::filesystem::exists(look));

    restart();
    // The deleted account had 77 gems, so another number shows that the restart did not bring it
    // back.
    EXPECT_NE(player.gems(), 77);
}

TEST_F(SettingsPage, WithASilentServerDeletionFailsAtTenSecondsAndKeepsEverything) {
    start(returningPlayer().withGems(77));
    Settings::get().setBool("settingsMusicOn", false);
    openSettingsPage();
    // The request goes out but gets no answer, so only the game's own time limit can end the wait.
    server.ignore(RequestType::DeleteUserAccount);
    press("accountDeletionButton");
    press("Confirm");
    press("Yes");
    // At six seconds the game must still be waiting, with no notice on the screen. Four seconds
    // later the notice has to be there.
    player.wait(6);
    EXPECT_FALSE(player.sees("Delete Account"));
    player.wait(4);
    screenshot("settings_delete_failed");
    EXPECT_TRUE(player.sees("Delete Account"));  // The failure notice, the confirmations long gone.
    // The flag has to be down again once the attempt has failed, or the game would still count the
    // deletion as running.
    EXPECT_FALSE(QRSManager::get().accountDeletionInProgress);
    press("Confirm");
    EXPECT_TRUE(player.sees("SettingsMenu"));
    // The music setting and the gems are as they were before the attempt: a failed deletion wipes
    // nothing on the device.
    EXPECT_FALSE(Settings::get().getBool("settingsMusicOn", true));
    EXPECT_EQ(player.gems(), 77);
}

// Tries three ways out in turn: the back key at the first question, the back key at the second,
// and No at the second. The request list is read once at the end and covers all three.
TEST_F(SettingsPage, BackingOutOfEitherConfirmationSendsNothing) {
    start(returningPlayer());
    openSettingsPage();
    press("accountDeletionButton");
    player.back();
    player.wait(1);
    press("accountDeletionButton");
    press("Confirm");
    player.back();
    player.wait(1);
    press("accountDeletionButton");
    press("Confirm");
    press("No");
    EXPECT_THAT(server.requests(RequestType::DeleteUserAccount), IsEmpty());
    EXPECT_TRUE(player.sees("SettingsMenu"));
}

// Letters, digits and the four signs - . _ ~ pass unchanged. Any other byte becomes a percent sign
// and two uppercase hex digits, so a space, 0x20, gives %20 and a newline gives %0A. The last case
// has bytes above 0x7F, which are negative where char is signed and must still give two digits.
TEST(SupportEmail, LinksEncodeEveryByteButTheUnreservedOnes) {
    EXPECT_EQ(urlEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(urlEncode(" &:()\n\r"), "%20%26%3A%28%29%0A%0D");
    EXPECT_EQ(urlEncode("\xC3\xB1"), "%C3%B1");  // Each byte of a two-byte character.
}

}  // namespace
