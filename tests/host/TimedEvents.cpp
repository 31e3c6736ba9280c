/*
 * Clears pop-ups off the player's screen until none is left, and cuts an event's script from the
 * `kTimedEvents` table at a chosen step.
 */
#include "tests/host/TimedEvents.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "host/driver/Driver.h"

void closeWhatGreetsHer(host::Driver& player) {
    // Each with the button that closes it, or none for the back key.
    static constexpr std::pair<const char*, const char*> kGreetings[] = {
        {"DailyTasksMenu", "exitButton"},
        {"FanGiftsEnterMenu", nullptr},
        {"FreeFrenzyEventPopup", "okButton"},
        {"SeasonalOfferPopup", "exitButton"},
        {"DatingExperiencesFeatureUnlockedPopup", "okButton"},
        {"DatingExperiencesTutorialMenu", "skipButton"},
        {"FrenzyStepByStepTutorialMenu", "skipButton"},
    };
    // Closing one greeting may uncover another, even one earlier in the list, so passes repeat
    // until one closes nothing.
    for (bool closed = true; std::exchange(closed, false);) {
        player.wait(2);
        for (const auto& [greeting, close] : kGreetings) {
            if (!player.sees(greeting)) continue;
            close ? player.tap(close) : player.back();
            closed = true;
        }
    }
}

std::string eventStepsUpTo(std::string_view eventName, std::string_view last, int occurrence) {
    const auto event = std::ranges::find(kTimedEvents, eventName, &TimedEvent::name);
    if (event == std::end(kTimedEvents)) throw std::logic_error(fmt::format("No timed event \"{}\"", eventName));
    // Nothing is put between the two parts, so `way` must end in a newline or its last step would
    // fuse with the first of `inside`.
    std::istringstream lines(event->way + event->inside);
    std::string steps;
    for (std::string line; std::getline(lines, line);) {
        steps += line + "\n";
        // Only whole lines count: in the custom date, occurrence 2 of "tap Wear this" passes over
        // "until Wear this".
        if (line == last && --occurrence == 0) return steps;
    }
    throw std::logic_error(fmt::format("The way of \"{}\" has no step \"{}\"", eventName, last));
}
