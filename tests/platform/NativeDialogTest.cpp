/*
 * Lays native dialogs over a running scene and checks that the one on top takes the taps, that its
 * answer reaches the delegate, and that removing it gives back what lies below.
 */
#include "Base/alerts/AlertDelegate.h"
#include "Base/alerts/Native.h"
#include "engine/scene/Menu.h"
#include "platform/bridge/IosFunctions.h"
#include "tests/platform/PlatformTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class NativeDialogs : public PlatformTest, public AlertDelegate {
protected:
    void alertViewClickedButtonAtIndex(int index) override { answers.push_back(index); }

    std::vector<int> answers;
};

TEST_F(NativeDialogs, AnAlertCoversTheGameAndReportsItsButton) {
    int gameTaps = 0;
    // The button fills the window from its lower left corner, so any tap that gets past the alert
    // is counted.
    MenuItem* gameButton = MenuItem::create([&](MenuItem*) { ++gameTaps; });
    gameButton->setContentSize(director.getWinSize());
    gameButton->setAnchorPoint({0, 0});
    add(Menu::create()).addChild(gameButton);

    Native::createAlert("A new version", "It is faster; it is prettier; it has more stories to read at night.",
                        "Update", "Remind me tomorrow", "Never");
    Native::showAlert(this);
    player.until("It is faster; it is prettier; *");
    screenshot("native_alert");
    player.tapAt({0.5f, 0.1f});
    player.tap("Remind me tomorrow");
    player.step();
    // Buttons are numbered from 0 in the order they were given, so the second one reports 1.
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(gameTaps, 0);

    // The same spot as before, now reaching the game, which proves that the alert and not a missed
    // button stopped the first tap.
    player.tapAt({0.5f, 0.1f});
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(NativeDialogs, ACancelledAlertUncoversTheDialogBelowIt) {
    IosFunctions::showQuitGameDialog();
    Native::createAlert("Offline", "Lumiq needs a connection.", "Retry", "", "");
    player.until("Retry");
    EXPECT_FALSE(player.sees("Quit"));

    // Cancelling takes the alert away without pressing a button, and the quit dialog below it can
    // be tapped again.
    Native::cancelAlert();
    player.tap("Quit");
    player.until([this] { return java.quitRequested; });
}

}  // namespace
