#include "tests/host/TimedEvents.h"

#include <utility>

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
    for (bool closed = true; std::exchange(closed, false);) {
        player.wait(2);
        for (const auto& [greeting, close] : kGreetings) {
            if (!player.sees(greeting)) continue;
            close ? player.tap(close) : player.back();
            closed = true;
        }
    }
}
