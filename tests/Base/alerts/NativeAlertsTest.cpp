/*
 * Drives the alert handler through the Java side's dialogs: show() asks for an alert, press()
 * answers the one on top, and both let a little time pass before the test looks again. OK
 * callbacks and the closing event add to one string, so comparing it at the end checks which of
 * them ran and in what order.
 */
#include "Base/alerts/NativeAlertHandler.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/events/SystemEvents.h"
#include "host/java/Dialogs.h"
#include "tests/support/GameTest.h"

namespace {

class NativeAlerts : public GameTest {
protected:
    void SetUp() override {
        start(returningPlayer());
        observer_.addObserver(kNotificationAllNativeAlertsClosed, [this] { happened += "closed;"; });
    }

    /// With a button that does nothing, a second that is left out, and a third that notes the title.
    void show(const std::string& title) {
        // The callback that fails the test belongs to the second button, which has no text and so
        // must never be pressed.
        NativeAlertHandler::get().show({LocalizedText(title),
                                        LocalizedText("Message"),
                                        LocalizedText("Later"),
                                        {},
                                        {},
                                        [] { ADD_FAILURE(); },
                                        LocalizedText("OK"),
                                        [this, title] { happened += title + ";"; }});
        player.wait(0.1);
    }

    void press(std::string_view button) {
        ASSERT_TRUE(java.dialogs().press(button));
        player.wait(0.1);
    }

    std::string showing() { return java.dialogs().top() ? java.dialogs().top()->title : "nothing"; }

    std::string happened;

private:
    ObserverEventHandler observer_;
};

TEST_F(NativeAlerts, TakeTurnsAndTheEndIsAnnouncedOnce) {
    for (const char* title : {"First", "Second", "Third"}) show(title);
    press("OK");
    EXPECT_EQ(showing(), "Second");
    // This button has no callback, so "Second" is missing from the string compared below.
    press("Later");
    EXPECT_TRUE(NativeAlertHandler::get().isAlertActive());
    press("OK");
    EXPECT_EQ(happened, "First;Third;closed;");
    EXPECT_FALSE(NativeAlertHandler::get().isAlertActive());
}

TEST_F(NativeAlerts, CancellingAnswersNothingAndLeavesTheOthersWaiting) {
    show("Cancelled");
    show("Waiting");
    NativeAlertHandler::get().cancelActiveAlert();
    player.wait(0.1);
    EXPECT_EQ(showing(), "nothing");
    EXPECT_TRUE(NativeAlertHandler::get().isAlertActive());

    // A new alert brings the dialogs back after the cancelling, and is answered before the one
    // that was already waiting.
    show("Urgent");
    press("OK");
    press("OK");
    EXPECT_EQ(happened, "Urgent;Waiting;closed;");
}

}  // namespace
