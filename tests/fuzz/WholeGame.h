#pragma once

#include "host/app/Player.h"
#include "tests/support/TemporaryFolder.h"

/// Where the clock of a target that plays starts: Wednesday, 11 June 2025, at noon UTC.
inline constexpr double kFuzzStartTime = 1749643200;

/// The whole game on a headless phone, with its Java side and server, for a target that plays it. Nothing runs until
/// the target launches the app.
class WholeGame {
public:
    WholeGame();

    TemporaryFolder data;
    host::Player player;
    host::Phone& phone = player.phone();
};
