#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/app/Phone.h"
#include "tests/support/SceneTest.h"

/// A scripted way into a part of the game that a finger seldom finds by chance: a player of some history, on some day,
/// and the taps from her first screen to where random play's finger takes over. The program replays one with
///
///     lumiq --headless --save SAVE --clock CLOCK OPTIONS --script FILE
///
/// Give each player one entry: where one player meets several screens, the way goes through them one after another.
struct Opening {
    const char* name;
    /// A name in `host::sampleSaves()`, or "" for a new player.
    std::string save;
    /// When she starts, in seconds since 1970.
    double clock = kTestStartTime;
    /// More of the program's options, which the replay line passes on, and what they do to the test's phone before it
    /// starts. Leave both empty where the sample save holds all that she needs.
    std::string options;
    std::function<void(host::Phone&)> setUpPhone;
    /// From her first screen to where the finger takes over, a step of the game's script a line.
    std::string way;
};

inline const std::vector<Opening> kOpenings = {
    // Thirty chapters read: the follow prompt, the sign-in prompt and the community invitation wait their turns over
    // the main menu.
    {.name = "social prompts",
     .save = "reader",
     .way = "until Love Lumiq?\ntap Maybe later\nuntil SignInMenu\ntap closeButton\nuntil Meet other players\n"},
};
