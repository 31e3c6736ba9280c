#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/app/SamplePlayer.h"
#include "tests/host/TimedEvents.h"

namespace engine {
class Node;
}

namespace host {
class Player;
}

/// Every screen that a player reaches, and how she reaches each: the screens' benchmark times their building, and the
/// tests read what they show. A screen opens from the matching screen, and the way back leads there again.

/// How a player opens a screen: the way to where it opens, and the step that opens it.
struct ScreenOpening {
    /// The class that opens, as a layer of the scene, or as a dialog of the phone drawn above it.
    const char* screen = "";
    /// What the table adds to the class's name, where one class opens in more than one way.
    const char* as = "";
    /// Script steps from the matching screen to where the screen opens.
    std::string way;
    /// The script step that opens it, or else `show`, game code that opens it as a feature would.
    std::string open;
    std::function<void()> show;
    /// Takes the open screen to where a player spends her time on it (the board dealt, a line of the story said, a
    /// date's meter up), in which the check over every screen reads it. The benchmark times only the opening.
    std::function<void(host::Player&)> settle;
    /// Script steps that close it, or else `leave`, game code that does; then what is left on top is closed one screen
    /// at a time, back to the matching screen.
    std::string close;
    std::function<void()> leave;

    /// The class, and what the table adds to it.
    std::string title() const;
};

/// A player who opens screens, and the day on which she does.
struct ScreenSitting {
    /// Who she is, in a word that a test's name can hold.
    const char* name = "";
    host::SamplePlayer player;
    /// Wednesday, 11 June 2025, at noon UTC, as in the tests.
    double startTime = 1749643200;
    /// Script steps from the start of the game, before the first opening.
    std::string arrival;
    std::vector<ScreenOpening> openings;
};

/// The regular's first start of that day: the day's tasks and the fan gifts greet her, and her chats bring the
/// dating experiences' introduction.
extern const char* const kRegularArrival;

/// Every screen of the game, by the players who open them.
std::vector<ScreenSitting> screenSittings();
/// The sitting of that name, or throws std::logic_error.
ScreenSitting screenSitting(const std::string& name);
/// The sittings' names, in the table's order: one test for each.
std::vector<std::string> screenSittingNames();
/// The screens that a regular opens on the day of every event.
std::vector<ScreenOpening> regularsOpenings();

/// Every instance of a class of screen that is in the scene.
std::set<const engine::Node*> instancesOf(const std::string& screen);

/// Plays script steps in the language that the game is in: each text that a step looks for is written in English,
/// and is looked for as the game shows it, as a player of that language would. Throws DriverError.
void playSteps(host::Player& player, const std::string& steps);

/// Opens the screen as the player opens it, from the matching screen, and takes it to where she spends her time on it.
/// Gives what says whether the screen that opened is still in the scene. Throws DriverError.
std::function<bool()> openScreen(host::Player& player, const ScreenOpening& opening);

/// Goes back from the opening's screen to the matching screen, or throws DriverError.
void closeScreen(host::Player& player, const ScreenOpening& opening);
