/*
 * Plays the whole game from a test, in steps that wait on what the player sees. The constructor
 * fixes the random seed before anything launches, and start must come before the steps that tap or
 * read the screen. What the game did is then read from the screen, or through sent from the
 * server's requests.
 */
#include "tests/support/GameTest.h"

#include <algorithm>
#include <vector>

#include "Base/util/JsonHelpers.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"

GameTest::GameTest(engine::Size screenSize)
    : player({.dataFolder = data.path(), .contentFolder = buildPath("content"), .screenSize = screenSize},
             kTestStartTime) {
    engine::Random::fixSeed(1);
}

void GameTest::start(SamplePlayer sample) {
    phone.launch(std::move(sample));
    player.untilGameStarts();
}

void GameTest::restart() {
    player.quit();
    start();
}

void GameTest::publishParameters(const std::function<void(engine::ValueMap& parameters)>& change) {
    // Each call begins from the shipped file, not from what an earlier call changed.
    engine::ValueMap parameters =
        orvautils::json::toValueMap(engine::readFile(buildPath("content/pack/parameters.json")).value()).value();
    change(parameters);
    server.offerContent("parameters", orvautils::json::fromValueMap(parameters));
}

std::vector<engine::ValueMap> GameTest::sent(RequestType type) {
    player.wait(kUntilEventsAreSent);
    return server.requests(type);
}

void GameTest::collectTheGift() {
    player.until("AnimatedGift");
    player.wait(2);
    player.tapAt({0.5f, 0.2f});
    player.untilGone("AnimatedGift");
}

void GameTest::screenshot(const std::string& name) const {
    saveScreenshot(player, name);
}

void GameTest::readUntil(std::string_view target, std::initializer_list<std::string_view> answers) {
    // Above the choices and the story's buttons.
    constexpr engine::Vec2 kEmptyStage{0.5f, 0.3f};
    constexpr int kMostTaps = 120;
    std::vector<std::string_view> pending(answers);
    // At half a second a tap, the story gets about 60 seconds to reach the target.
    for (int taps = 0; taps < kMostTaps && !player.sees(target); ++taps) {
        const auto answer = std::ranges::find_if(pending, [this](std::string_view text) { return player.sees(text); });
        if (answer != pending.end()) {
            player.tap(*answer);
            // Each answer is chosen once, so a text still on screen is not tapped again; to choose
            // it twice, list it twice.
            pending.erase(answer);
        } else {
            player.tapAt(kEmptyStage);
        }
        player.wait(0.5);
    }
    ASSERT_TRUE(player.sees(target)) << target << "\n" << player.describe();
    player.wait(1);
}
