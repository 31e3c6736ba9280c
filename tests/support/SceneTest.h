#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/driver/Driver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

/// Where the clock of every test starts: Wednesday, 11 June 2025, at noon UTC.
inline constexpr double kTestStartTime = 1749643200;

/// Writes what the driver sees to "screenshots/NAME.png" in the build folder, for a person to look at. It does so only
/// when LUMIQ_SCREENSHOTS is set, since drawing is the slowest thing that a test can do.
void saveScreenshot(const host::Driver& driver, const std::string& name);

/// The engine without the game: an empty scene on a headless screen, the content pack, and a player to tap and wait.
/// An error in the log fails the test. A derived fixture can add the game's services that it needs as members.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(engine::Size screenSize = engine::View::kDefaultFrameSize);
    ~SceneTest() override;
    /// Takes the scene down while the members of a derived fixture still live.
    void TearDown() override;

    /// Adds the node to the scene, which holds it from then on.
    template <class T>
    T& add(T* node, int zOrder = 0) {
        scene->addChild(node, zOrder);
        return *node;
    }

    void screenshot(const std::string& name) const { saveScreenshot(player, name); }

    LogCapture log;
    TemporaryFolder data;  ///< The writable path.
    host::Driver player{[this] { director.mainLoop(); }, kTestStartTime};
    engine::View view;
    engine::Director director;
    engine::Scene* scene = nullptr;
};
