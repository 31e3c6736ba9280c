#pragma once

#include <string_view>

#include "settings/profile/PlayerProfileController.h"
#include "tests/support/GameTest.h"

/// The running game, with the settings page one call away.
class SettingsPageTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Opens the page as the player profile's button does, and lets it come to rest.
    void openSettingsPage() {
        PlayerProfileController::get().openSettings(/*throughProfile=*/false);
        player.until("SettingsMenu");
        player.wait(1);
    }
    /// Scrolls the target into sight when it is not, taps it, and lets what it opens come.
    void press(std::string_view target) {
        if (!player.sees(target)) player.scrollTo(target);
        player.tap(target);
        player.wait(2);
    }
    /// Help, at the foot of the settings page.
    void askForHelp() {
        openSettingsPage();
        press("contactButton");
    }
};
