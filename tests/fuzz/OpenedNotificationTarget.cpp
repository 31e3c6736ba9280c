// The notification that the player opens the app with, as the phone's Java side leaves it in the app's settings: one
// line each for "storyID", "openMenuType", "analyticsName", "pushType" and "pushMsg". The app finds it on its return.

#include <charconv>

#include "engine/core/Settings.h"
#include "host/app/SamplePlayer.h"
#include "host/java/classes/NotificationHandler.h"
#include "shell/app/GameApp.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/WholeGame.h"

namespace {

/// Long enough for the app to have opened what the notification names.
constexpr double kSettleTime = 3;

using host::java::OpenedNotification;

std::string lines(const OpenedNotification& notification) {
    return std::to_string(notification.storyID) + "\n" + notification.openMenuType + "\n" + notification.analyticsName +
           "\n" + notification.pushType + "\n" + notification.pushMsg;
}

/// Missing lines are empty, and a story id that is no number is 0, as the Java side would write none.
OpenedNotification parse(std::string_view input) {
    std::string fields[5];
    std::size_t field = 0;
    for (const char c : input) {
        if (c == '\n' && field < 4) {
            ++field;
        } else {
            fields[field] += c;
        }
    }
    int storyID = 0;
    std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), storyID);
    return {storyID, fields[1], fields[2], fields[3], fields[4]};
}

class OpenedNotificationTarget : public FuzzTarget {
public:
    bool run(std::string_view input) override {
        startIfNeeded();
        game_.player.background();
        host::java::NotificationHandler::open(parse(input));
        game_.player.foreground();
        game_.player.wait(kSettleTime);
        return isPlaying();
    }

    /// Each notification that a returning player's game schedules as she leaves it, opened, and a deep link.
    std::vector<std::string> seeds() override {
        startIfNeeded();
        game_.player.background();
        std::vector<std::string> seeds;
        auto& handler = game_.phone.java.get<host::java::NotificationHandler>();
        for (std::size_t place = 1; place <= handler.scheduled().size(); ++place) {
            handler.openScheduled(place);
            seeds.push_back(lines({.storyID = engine::Settings::get().getInt("storyID"),
                                   .openMenuType = engine::Settings::get().getString("openMenuType"),
                                   .analyticsName = engine::Settings::get().getString("analyticsName"),
                                   .pushType = engine::Settings::get().getString("pushType"),
                                   .pushMsg = engine::Settings::get().getString("pushMsg")}));
        }
        for (const char* key : {"storyID", "openMenuType", "analyticsName", "pushType", "pushMsg"}) {
            engine::Settings::get().remove(key);
        }
        game_.player.foreground();
        seeds.push_back(
            lines({.openMenuType = "Shop", .analyticsName = "SpringSale", .pushMsg = "New gems in the shop"}));
        return seeds;
    }

private:
    bool isPlaying() { return game_.phone.isRunning() && GameApp::get().gameStarted; }

    void startIfNeeded() {
        if (isPlaying()) return;
        if (game_.phone.isRunning()) game_.phone.terminate();
        game_.phone.launch(host::returningPlayer());
        game_.player.untilGameStarts();
    }

    WholeGame game_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("opened-notification", OpenedNotificationTarget);
