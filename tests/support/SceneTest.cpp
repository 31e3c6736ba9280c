/*
 * Gives each test an engine with an empty scene, a fixed random seed and settings in a temporary
 * folder, then takes it down again.
 */
#include "tests/support/SceneTest.h"

#include <cstdlib>

#include "engine/core/FileUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "tests/support/Paths.h"

using namespace engine;

void saveScreenshot(const host::Driver& driver, const std::string& name) {
    if (!std::getenv("LUMIQ_SCREENSHOTS")) return;
    createDirectory(buildPath("screenshots"));
    driver.shot(buildPath("screenshots/" + name + ".png"));
}

SceneTest::SceneTest(Size screenSize) : view(screenSize), scene(Scene::create()) {
    Random::fixSeed(1);
    FileUtils::get().mount(buildPath("content/pack"), data.path());
    Settings::get().open(data / "settings.plist");
    director.replaceScene(scene);
    director.setNextScene();
}

SceneTest::~SceneTest() {
    // The body runs before the members are destroyed, so the settings close while their folder
    // still exists.
    Settings::get().close();
}

void SceneTest::TearDown() {
    director.end();
    director.mainLoop();
}
