/*
 * Takes the player through refusing notifications, being pointed to the phone's settings and
 * allowing them there. The refusal is shared by both window sizes, and the default one goes on to
 * the subscription.
 */
#include "host/java/classes/OrvaAndroidFunctions.h"
#include "npcs/state/NPCState.h"
#include "platform/notifications/NotificationController.h"
#include "tests/texting/ChatTest.h"

using testing::Contains, testing::IsEmpty;

namespace {

class NotificationPermission : public ChatTest {
protected:
    using ChatTest::ChatTest;

    /// Idris has no chapter left to read, so his chat offers to notify the player of the next one. The player's
    /// first tap on it brings the phone's permission request, which they refuse; the second asks the game again.
    void refuseThenAskAgain() {
        // Set before the game starts, so that the phone is already one that asks when the chat is
        // opened.
        phoneSettings().asksForNotificationPermission = true;
        start(returningPlayer().with([] { startChatWith(kIdris).finishConversation(0); }));
        openChat("Idris *");
        player.wait(1);
        player.tap("Notify me");
        player.tap("Don't allow");
        // The phone's answer does not arrive with the tap, so it is waited for; read too early,
        // the disabled state would prove nothing about the refusal.
        player.until([] { return NotificationController::isPopupAnswered(); }, "the answer");
        EXPECT_FALSE(NotificationController::areNotificationsEnabled());
        player.tap("Notify me");
        player.until("Enable notifications in system settings to receive notifications!");
        player.wait(1);
    }

    host::java::OrvaAndroidFunctions& phoneSettings() { return java.get<host::java::OrvaAndroidFunctions>(); }
};

TEST_F(NotificationPermission, AfterARefusalNotifyMePointsToTheSettingsAndOnceAllowedSubscribes) {
    refuseThenAskAgain();
    EXPECT_TRUE(player.sees("Enable notifications"));
    screenshot("notify_me_enable_notifications");
    player.tap("Ok");
    player.untilGone("Enable notifications");
    // Neither the refused request nor the pointer to the settings may subscribe the player, so a
    // subscription found later comes from the last tap.
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.subscribeToTopic"), IsEmpty());

    phoneSettings().changeNotificationPermissionInSettings(true);
    // The game learns of the change through a report from the phone, and a tap before it would
    // still count as refused.
    player.until(NotificationController::areNotificationsEnabled, "the phone's report");
    player.tap("Notify me");
    player.until("We will tell you when Idris writes again.");
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.subscribeToTopic"), Contains("StoryLimit1005_10051_en"));
    EXPECT_FALSE(player.sees("Enable notifications"));
}

class NotificationPermissionOnAShortPhone : public NotificationPermission {
protected:
    NotificationPermissionOnAShortPhone() : NotificationPermission(engine::Size(750, 1334)) {}
};

TEST_F(NotificationPermissionOnAShortPhone, ThePointerToTheSettingsFits) {
    // Ends with the pointer still open, so that the screenshot shows how it fits the lower window.
    refuseThenAskAgain();
    screenshot("notify_me_enable_notifications_short");
}

}  // namespace
