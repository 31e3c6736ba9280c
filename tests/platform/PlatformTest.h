#pragma once

#include "Base/app/BaseApp.h"
#include "Base/content/Parameters.h"
#include "host/java/Dialogs.h"
#include "host/java/JavaSide.h"
#include "host/java/classes/MmpController.h"
#include "tests/support/SceneTest.h"

/// The engine with the Java side behind it and the library loaded, but no game.
class PlatformTest : public SceneTest {
protected:
    PlatformTest() {
        player.addBusyProbe("Java callbacks", [this] {
            java.pump();
            return java.callbacksPending();
        });
        java.loadLibrary();
    }

    /// Ends the process and starts the next, on the same phone.
    void relaunch() {
        java.loadLibrary();
        player.step();
    }

    void setParameters(engine::ValueMap values) { parameters.parameterMaps["parameters"] = std::move(values); }

    host::JavaSide java{data.path()};
    host::java::MmpController& analytics = java.get<host::java::MmpController>();
    BaseApp app;
    Parameters parameters;
};
