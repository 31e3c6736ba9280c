#pragma once

#include <functional>

#include "host/java/StandInClass.h"

namespace host::java {

/// The survey service, whose wall is a page over the game. Taking a survey there pays through the game server, as it
/// does on a phone: the phone hands `onPaid` to the server.
class TapResearchController : public StandInClass {
public:
    explicit TapResearchController(JavaSide& java);

    void onProcessStarted() override { report("tapResearchSdkReady"); }

    /// Gems of the next survey taken.
    int payout = 30;
    std::function<void(int gems)> onPaid;
};

}  // namespace host::java
