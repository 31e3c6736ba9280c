/*
 * Takes a player without a kept address from Help through entry and confirmation to the support
 * screen. The fixture types into the popup's own field and reads the email back from each recorded
 * bridge call, so a test can compare what is shown with what is handed over. The
 * `orvalo_support_email` setting ties the steps together: Confirm writes it, and once it is there
 * Help no longer asks. Two tests go round the settings page, one by showing the popup with its own
 * callback, the other by opening the mail link directly.
 */
#include "Base/hud/HudLayer.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Settings.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "host/java/classes/OrvaAndroidFunctions.h"
#include "platform/bridge/IosFunctions.h"
#include "settings/contact/SupportEmail.h"
#include "settings/contact/SupportEmailPopup.h"
#include "tests/settings/SettingsPageTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr std::size_t kLongest = 260;

/// Help on the settings page, for a player whose contact address the support library does not know yet.
class SupportEmailEntry : public SettingsPageTest {
protected:
    using SettingsPageTest::SettingsPageTest;

    /// Replaces what the field holds.
    void enter(std::string_view address) {
        player.tap("emailEditBox");
        // The 260 backspaces outnumber the 254 characters the field holds, so text from an earlier
        // entry never runs into the new address. An empty address just leaves the field empty.
        player.type(std::string(kLongest, '\b') + std::string(address) + "\n");
        player.wait(1);
    }
    /// The address of each opening of the phone's support screen.
    std::vector<std::string> openedWith() const {
        std::vector<std::string> emails;
        for (const auto& arguments : java.calls("ZendeskBridge.open")) {
            const auto session = orvautils::json::toValueMap(std::get<std::string>(arguments.at(0)));
            // A session that does not parse still adds an empty string, so the size of the list is
            // the number of openings.
            emails.push_back(session ? stringForKey(*session, "email") : "");
        }
        return emails;
    }
};

TEST_F(SupportEmailEntry, AValidAddressIsTrimmedConfirmedAndOpensTheSupportScreen) {
    start(returningPlayer());
    askForHelp();
    EXPECT_TRUE(player.sees("Enter your email"));
    EXPECT_TRUE(player.sees("name@example.com"));
    screenshot("support_email_entry");

    // Each address breaks another rule: nothing at all, a domain without a dot, a space inside,
    // nothing before the @, two dots in a row. The popup has to survive every refusal, because the
    // next round types into the same field.
    for (const std::string_view invalid : {"", "a@b", "a b@c.de", "@b.co", "a@b..co"}) {
        enter(invalid);
        press("Continue");
        EXPECT_TRUE(player.sees("Please enter a valid email")) << invalid;
        EXPECT_FALSE(player.sees("Confirm your email")) << invalid;
    }
    screenshot("support_email_invalid");
    EXPECT_THAT(openedWith(), IsEmpty());

    enter(" A@b.co ");
    press("Continue");
    EXPECT_TRUE(player.sees("Confirm your email"));
    EXPECT_TRUE(player.sees("We will reply to this email: A@b.co"));  // On two lines.
    screenshot("support_email_confirmation");
    // Fix leads back to the entry with the trimmed text, so the next Continue needs no typing.
    press("Fix");
    EXPECT_EQ(player.node<EditBox>("emailEditBox").getString(), "A@b.co") << "the field is filled again";
    press("Continue");
    press("Confirm");
    EXPECT_THAT(openedWith(), ElementsAre("A@b.co"));
    EXPECT_EQ(Settings::get().getString("orvalo_support_email"), "A@b.co");

    // The address is kept: the next time Help goes straight to the support screen.
    player.tap("Close");
    // The settings page is still there under the closed support screen, so the button is pressed
    // without opening the page again. The count of 2 includes the first opening.
    press("contactButton");
    EXPECT_THAT(openedWith(), SizeIs(2));
    EXPECT_FALSE(player.sees("Enter your email"));
}

TEST_F(SupportEmailEntry, CancelTheBackKeyAndATapBesideItAnswerNothing) {
    start(returningPlayer());
    askForHelp();
    player.tapAt({5, 5});
    player.wait(1);
    EXPECT_TRUE(player.sees("Enter your email")) << "a tap beside the popup changes nothing";
    press("Cancel");
    EXPECT_FALSE(player.sees("Enter your email"));
    press("contactButton");
    // A valid address is typed but not confirmed, so the empty setting at the end shows that
    // typing alone stores nothing.
    enter("A@b.co");
    player.back();
    player.wait(2);
    EXPECT_FALSE(player.sees("Enter your email"));
    EXPECT_FALSE(player.sees("Confirm your email"));
    EXPECT_THAT(openedWith(), IsEmpty());
    EXPECT_EQ(Settings::get().getString("orvalo_support_email"), "");
}

TEST_F(SupportEmailEntry, TheFieldTakesTheLongestValidAddressAndNoMore) {
    start(returningPlayer());
    int confirmed = 0;
    // Made by hand, the popup can start with more text than its field takes, and its answers can
    // be counted: 300 characters go in, 254 remain.
    auto* popup = SupportEmailPopup::create(std::string(300, 'a'), [&](const std::string&) { ++confirmed; });
    ASSERT_NE(popup, nullptr);
    HudLayer::get().showPopup(popup, Show::AtOnce);
    player.wait(1);
    EXPECT_EQ(player.node<EditBox>("emailEditBox").getString().size(), 254u);
    enter(std::string(64, 'x') + "@" + std::string(185, 'y') + ".co");
    press("Continue");
    // The entry popup answers on Continue itself; the confirmation belongs to the flow around it.
    EXPECT_EQ(confirmed, 1);
}

class SupportEmailEntryOnAShortPhone : public SupportEmailEntry {
protected:
    SupportEmailEntryOnAShortPhone() : SupportEmailEntry(Size(750, 1334)) {}
};

TEST_F(SupportEmailEntryOnAShortPhone, ThePopupsFitTheWindow) {
    start(returningPlayer());
    askForHelp();
    enter("alexandra.whitfield-montgomery@example.com");
    screenshot("support_email_entry_short");
    press("Continue");
    screenshot("support_email_confirmation_short");
    EXPECT_GE(player.node("confirmBtn").getWorldBoundingBox().minY(), 0);
    const auto& words = player.node<Label>("descriptionLabel");
    // The two sizes are equal only while the label has not shrunk its text to fit.
    EXPECT_FLOAT_EQ(words.getRenderingFontSize(), words.getFontSize()) << "a long address grows the dialog";
}

TEST_F(SupportEmailEntryOnAShortPhone, ThePhonesMailComposerShowsThePreparedMessage) {
    start(returningPlayer());
    IosFunctions::openURL(supportEmailLink());
    player.until("New message");
    screenshot("support_mail_composer_short");
    EXPECT_TRUE(player.sees("Send"));
    EXPECT_THAT(java.get<host::java::OrvaAndroidFunctions>().mails, ElementsAre(supportEmailLink()));
}

}  // namespace
