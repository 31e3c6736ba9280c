#pragma once

#include <string_view>

#include "Base/content/Parameters.h"
#include "settings/profile/PlayerProfileController.h"
#include "tests/matching/MatchingTest.h"

/// The running game, with the player's profile reached from the header's button.
class ProfileTest : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    /// The side panel when on, the classic page when off.
    static SamplePlayer::Change reworked(bool on) {
        return [on] {
            Parameters::get().parameterMaps["parameters"]["playerProfileMenuReworkEnabled"] = on;
            PlayerProfileController::get().importParameters();
        };
    }

    /// Taps the header's button and waits until the profile's screen has come to rest.
    void openProfile(std::string_view screen) {
        player.tap("playerProfileButton");
        player.until(screen);
        player.wait(1);
    }
};
