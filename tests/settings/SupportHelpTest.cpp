/*
 * Checks where Help leads once an address is kept: to the support screen with a prefilled ticket,
 * or to a prepared email when that screen cannot be had. Tests start from a player whose address
 * is set, so no popup comes between the button and the result. The recorded bridge calls then tell
 * the routes apart: a normal opening leaves no link, a screen that fails leaves one opening and
 * one link, and a rejected configuration leaves a link alone. Whatever is to go wrong is arranged
 * before the game starts.
 */
#include <fstream>

#include "Base/util/JsonHelpers.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/scene/MenuItem.h"
#include "host/java/Dialogs.h"
#include "host/java/classes/ZendeskBridge.h"
#include "tests/settings/SettingsPageTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr std::string_view kAddress = "A@b.co";
// Kept percent-encoded, since it is compared with the raw text of the link.
constexpr std::string_view kMailSubject = "subject=Support%20Request%20-%20%5BLumiq%5D";

/// A player whose contact address the support library has kept.
SamplePlayer withSupportAddress() {
    // This is the setting that the confirmed popup writes, so Help finds it and skips the entry.
    return returningPlayer().with([] { Settings::get().setString("orvalo_support_email", std::string(kAddress)); });
}

/// Help on the settings page, and what the phone's support screen was opened with.
class SupportHelp : public SettingsPageTest {
protected:
    using SettingsPageTest::SettingsPageTest;

    /// The session and the ticket of each opening, as JSON.
    std::vector<std::pair<ValueMap, ValueMap>> openings() const {
        std::vector<std::pair<ValueMap, ValueMap>> found;
        for (const auto& arguments : java.calls("ZendeskBridge.open")) {
            // The first argument is the session, the second the ticket. Calling value() on text
            // that does not parse throws, so a malformed opening fails the test instead of
            // dropping out of the list.
            found.emplace_back(orvautils::json::toValueMap(std::get<std::string>(arguments.at(0))).value(),
                               orvautils::json::toValueMap(std::get<std::string>(arguments.at(1))).value());
        }
        return found;
    }
    std::vector<std::string> links() const { return java.texts("OrvaAndroidFunctions.openURL"); }
};

TEST_F(SupportHelp, HelpWithAKeptAddressOpensTheTicketScreenPrefilled) {
    start(withSupportAddress());
    askForHelp();

    const auto opened = openings();
    ASSERT_THAT(opened, SizeIs(1));
    const auto& [session, ticket] = opened[0];
    EXPECT_EQ(session.at("email").asString(), kAddress);
    EXPECT_EQ(session.at("name").asString(), server.username());
    EXPECT_EQ(session.at("url").asString(), "https://help.lumiq.game");
    EXPECT_EQ(ticket.at("subject").asString(), "Lumiq support request (android)");
    // Turned back into JSON text, the fields can be searched for their values without tying the
    // test to their ids or order.
    const std::string fields = orvautils::json::fromValueVector(ticket.at("fields").asValueVector());
    EXPECT_THAT(fields, HasSubstr(R"("value":")" + server.username() + "\""));
    EXPECT_THAT(fields, HasSubstr(R"("value":"Lumiq")"));
    EXPECT_THAT(fields, HasSubstr(R"("value":"82%")"));
    EXPECT_THAT(fields, HasSubstr(R"("value":"android")"));
    EXPECT_THAT(links(), IsEmpty());
    EXPECT_TRUE(player.sees("Contact Us"));
    EXPECT_TRUE(player.sees("*Subject: Lumiq support request (android)*Your email: A@b.co*"));
    screenshot("support_ticket_screen");

    // Neither the address nor the device facts reach the log.
    for (const std::string& line : log.takeWarnings()) {
        // Looking for the tail of the address alone also catches a line that hides only the part
        // before the @.
        EXPECT_THAT(line, Not(HasSubstr("b.co")));
        EXPECT_THAT(line, Not(HasSubstr("Desktop")));
    }

    // Nothing is sent before the player has written something in the form's box; then what she wrote goes, and the
    // form thanks her. The back key leaves the support screen, as it leaves any app, and it opens again.
    auto& support = java.get<host::java::ZendeskBridge>();
    EXPECT_FALSE(player.node<MenuItem>("dialogButton_1").isEnabled());
    // With the box empty the button is disabled, so this touch must leave the form open and the
    // list of sent requests empty.
    player.tapOver("Send");
    player.wait(1);
    EXPECT_TRUE(player.sees("Contact Us"));
    EXPECT_THAT(support.sent, IsEmpty());
    player.tap("dialogBox");
    player.type("I bought gems, and they never came.");
    player.tap("Send");
    player.until("Thank you! We will answer you at A@b.co.");
    ASSERT_THAT(support.sent, SizeIs(1));
    EXPECT_EQ(support.sent[0].message, "I bought gems, and they never came.");
    EXPECT_EQ(support.sent[0].subject, "Lumiq support request (android)");
    EXPECT_EQ(support.sent[0].email, kAddress);
    player.back();
    player.untilGone("Request sent");
    // The settings page is still beneath the support screen, so Help can be tapped at once. A
    // plain tap is enough for the count, as the opening is recorded by the time it returns.
    player.tap("contactButton");
    EXPECT_THAT(openings(), SizeIs(2));
    player.tap("Close");
    player.untilGone("Contact Us");
    EXPECT_TRUE(player.sees("SettingsMenu"));
    EXPECT_THAT(links(), IsEmpty());
}

class SupportHelpOnAShortPhone : public SupportHelp {
protected:
    SupportHelpOnAShortPhone() : SupportHelp(Size(750, 1334)) {}
};

TEST_F(SupportHelpOnAShortPhone, TheTicketScreenFitsTheScreen) {
    start(withSupportAddress());
    askForHelp();
    EXPECT_TRUE(player.sees("Contact Us"));
    screenshot("support_ticket_screen_short");
}

TEST_F(SupportHelp, AScreenThatFailsToComeUpOpensThePreparedEmail) {
    java.get<host::java::ZendeskBridge>().failsToShow = true;
    start(withSupportAddress());
    askForHelp();
    // The bridge was called, so the opening counts although no screen came up; the email follows
    // as the second attempt.
    EXPECT_THAT(openings(), SizeIs(1));
    ASSERT_THAT(links(), SizeIs(1));
    EXPECT_THAT(links()[0], HasSubstr(kMailSubject));
    EXPECT_THAT(log.takeWarnings(), Contains(HasSubstr("provider failed to open the support screen asynchronously")));
}

TEST_F(SupportHelp, WithARejectedConfigurationHelpOpensThePreparedEmail) {
    const std::string downloads = phone.appFolder() + "downloads/";
    // An output stream creates the file but not its folder, so the folder has to come first.
    createDirectory(downloads);
    // The empty zendesk object leaves the url empty, which is the reason the log gives below. The
    // stream is a temporary that closes at the end of this statement, so the whole file is on disk
    // before the game starts.
    std::ofstream(downloads + "support_config.jsonc") << R"({"provider": "zendesk", "zendesk": {}})";
    start(withSupportAddress());
    askForHelp();
    // The configuration is refused before the bridge is reached, unlike a screen that fails after
    // the call.
    EXPECT_THAT(openings(), IsEmpty());
    ASSERT_THAT(links(), SizeIs(1));
    // Only the beginning is fixed, up to the player's name; the rest of the body may vary.
    EXPECT_THAT(links()[0], testing::StartsWith("mailto:support@lumiq.game?" + std::string(kMailSubject) +
                                                "&body=Orvalo%20ID%3A%20" + server.username()));
    EXPECT_THAT(log.takeWarnings(), Contains("[OrvaloSupport] ERROR config rejected: zendesk.url is empty"));
}

}  // namespace
