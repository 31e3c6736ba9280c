#pragma once

#include <gmock/gmock.h>

#include "Base/app/BaseApp.h"
#include "Base/threads/ThreadController.h"
#include "engine/core/FileUtils.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/Director.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

/// The runtime with nothing on top: events, threads and a clock, an empty content pack and an empty data folder.
class GroundFloorTest : public testing::Test {
protected:
    /// Lets time pass, and then runs the main-thread jobs as a frame does.
    void runJobsAfter(double seconds = 0) {
        clock.advance(seconds);
        threads.glThreadLoop(0);
    }

    struct Folders {
        Folders() { engine::FileUtils::get().mount(pack.path(), data.path()); }

        TemporaryFolder pack;
        TemporaryFolder data;
    };

    LogCapture log;
    Folders folders;
    engine::ManualClock clock{1'700'000'000};
    engine::Director director;
    BaseApp app;
    ThreadController threads;
};
