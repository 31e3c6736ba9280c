#include "tests/support/GameTest.h"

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

void GameTest::screenshot(const std::string& name) const {
    saveScreenshot(player, name);
}
