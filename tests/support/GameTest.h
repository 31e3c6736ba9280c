#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "Base/server/RequestType.h"
#include "engine/core/Value.h"
#include "host/app/Player.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

using host::newPlayer;
using host::returningPlayer;
using host::SamplePlayer;

/// The whole game on a headless phone, with the real content. An error in the log fails the test, and so does a step
/// that the player cannot take.
///
///     TEST_F(Shop, GemsSurviveARestart) {
///         start(returningPlayer().withGems(10));
///         player.tap("dailyGiftButton");
///         restart();
///         EXPECT_EQ(player.gems(), 15);
///     }
///
/// Script `java` and `server` before starting to change how the phone and the server behave.
class GameTest : public testing::Test {
protected:
    /// The default is a tall phone.
    explicit GameTest(engine::Size screenSize = engine::View::kDefaultFrameSize);
    /// Ends the app while the members of a derived fixture still live.
    void TearDown() override { phone.terminate(); }

    /// Launches the app, and waits until loading is over and the first screen takes touches.
    void start(SamplePlayer sample = newPlayer());
    /// Quits as a player would, and starts again with what the device and the server have kept.
    void restart();

    /// Puts the shipped parameters, changed, on the server as a new version, which every later login fetches: the
    /// way operators change the game without a new build.
    void publishParameters(const std::function<void(engine::ValueMap& parameters)>& change);

    /// Long enough for the client to send the events in its queue: a batch's interval and a second more.
    static constexpr double kUntilEventsAreSent = 11;
    /// Waits until the events are sent, then gives what the server has received of that type.
    std::vector<engine::ValueMap> sent(RequestType type);

    /// Waits for the gift popup that pays without a box, lets it show what it pays, and taps it away.
    void collectTheGift();

    /// See `saveScreenshot`.
    void screenshot(const std::string& name) const;
    /// Taps through the lines of a story's stage, choosing `answers` as they come, until the target shows.
    void readUntil(std::string_view target, std::initializer_list<std::string_view> answers = {});

    LogCapture log;
    TemporaryFolder data;
    host::Player player;
    host::Phone& phone = player.phone();  ///< Its `launch` does not wait for loading.
    host::JavaSide& java = phone.java;
    host::StandInServer& server = phone.server();
};
