// Every scripted way into the game that random play and the kills begin with, played to its end once, with no random
// play after it. A way that waits for a line that no longer comes, or taps a button that is no longer offered, would
// otherwise only stall the few long runs that reach it; here it fails at once, naming the way and its step.

#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "host/app/Player.h"
#include "shell/state/UIGameState.h"
#include "tests/host/Openings.h"
#include "tests/host/TimedEvents.h"
#include "tests/support/GameTest.h"

namespace {

/// One of the ways: an opening, or a regular going into a timed event, playing on inside it and, where its chat is
/// opened again after a start, coming back to it.
struct Way {
    std::string name;
    /// Whom it plays, when, and its first part.
    Opening opening;
    std::string inside;
    /// After a quit and a launch.
    std::string wayBack;
};

/// For a failure's heading.
void PrintTo(const Way& way, std::ostream* out) {
    *out << '"' << way.name << '"';
}

std::vector<Way> everyWay() {
    std::vector<Way> ways;
    for (const Opening& opening : kOpenings) ways.push_back({.name = opening.name, .opening = opening});
    for (const TimedEvent& event : kTimedEvents) {
        ways.push_back({.name = std::string("the ") + event.name + " event",
                        .opening = {.name = event.name, .save = "regular", .clock = kEveryEventsDay, .way = event.way},
                        .inside = event.inside,
                        .wayBack = event.wayBack});
    }
    return ways;
}

/// As a test's name: letters and digits only.
std::string testName(const std::string& name) {
    std::string id;
    bool capital = true;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            id += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            capital = false;
        } else {
            capital = true;
        }
    }
    return id;
}

class EveryWay : public GameTest, public testing::WithParamInterface<Way> {
protected:
    /// Plays each line of `lines`, the part of the way that `part` names, after closing what greets her where
    /// `greeted`. Returns false after the first line that cannot be played, which fails the test with the way's name,
    /// the part, the step and why.
    bool play(const std::string& part, const std::string& lines, bool greeted = false) {
        std::istringstream steps(lines);
        int number = 0;
        for (std::string line; std::getline(steps, line);) {
            ++number;
            try {
                if (greeted) closeWhatGreetsHer(player);
                script_.runLine(line);
            } catch (const host::DriverError& error) {
                ADD_FAILURE() << fmt::format("The way \"{}\" stops at step {} of its {}, \"{}\":\n{}", GetParam().name,
                                             number, part, line, error.what());
                return false;
            }
        }
        return true;
    }

    std::ostringstream printed_;
    host::Script script_ = player.script(printed_);
};

TEST_P(EveryWay, PlaysToItsEnd) {
    const Way& way = GetParam();
    const Opening& opening = way.opening;
    engine::Random::fixSeed(1);
    player.clock().setWallTime(opening.clock);
    if (opening.setUpPhone) opening.setUpPhone(phone);
    // As random play does, from the launch on.
    phone.launch(opening.save.empty() ? newPlayer() : host::sampleSaves().at(opening.save));
    if (!play("launch", "responsive\n") || !play("way", opening.way) || !play("inside", way.inside)) return;
    if (way.wayBack.empty()) return;
    // As for the kills, whose way back this is: the AI characters' introduction, which would greet her at the next
    // start, is behind her.
    UIGameState::get().aiCharactersTutorialShown = true;
    restart();
    play("way back", way.wayBack, /*greeted=*/true);
}

INSTANTIATE_TEST_SUITE_P(Openings, EveryWay, testing::ValuesIn(everyWay()),
                         [](const testing::TestParamInfo<Way>& way) { return testName(way.param.name); });

}  // namespace
