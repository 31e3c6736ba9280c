// The batch of local notifications: picking records, the add rule, ordering and spacing, and the text in which the
// batch travels to the phone.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "Base/util/NumberHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/jni/JavaClass.h"
#include "matching/deck/MatchController.h"
#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationController.h"
#include "platform/notifications/NotificationHandler.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

constexpr JavaClass kJavaNotificationHandler{"org/orvalo/tessarine/NotificationHandler"};
// Three days in seconds: 3 * 86400.
constexpr double kProfileVisitsDelay = 259200;
constexpr int kDefaultGapMinutes = 15;

const ValueMap& notificationParameters() {
    return Parameters::get().getSection("notifications");
}

/// Story lines may hold the player's typed name: the two separators of the batch text must not end a field there.
std::string field(std::string text) {
    // One character replaces one, so the text keeps its length: "Al|Bo; hi" becomes "Al/Bo, hi".
    std::ranges::replace(text, '|', '/');
    std::ranges::replace(text, ';', ',');
    return text;
}

}  // namespace

// The kinds only append to the local list, so their order here does not decide when anything
// fires; the sort by fireTime does. sortAndScheduleNotifications must come after the last of them,
// since it spaces out what it finds, and flush must come last, since it sends the texts that the
// sorting step has written.
void NotificationHandler::scheduleAllNotifications() {
    if (!NotificationController::areNotificationsEnabled()) return;
    if (!boolForKey(Parameters::get().getParameters(), "localNotificationsEnabled", true)) return;

    std::vector<LocalNotification> list;
    scheduleDailyRewardNotifications(list);
    scheduleUnmatchNotifications(list);
    scheduleNewBatchNotifications(list);
    scheduleStoryBasedNotifications(list);
    scheduleJustActivatedNPCsNotifications(list);
    scheduleFlavorNotifications(list);
    scheduleProfileVisitsNotifications(list);
    scheduleNPCNotifications(list);
    scheduleAchievementNotifications(list);
    scheduleUnreadFirstMessages(list);
    scheduleFanGiftsNotifications(list);
    scheduleFrenzyEventNotifications(list);
    scheduleCustomDateNotifications(list);
    scheduleMemoryGameNotifications(list);
    scheduleDatingExperiencesNotifications(list);
    scheduleDatingShowNotifications(list);
    sortAndScheduleNotifications(list);
    flush();
}

// Picks anew on each call, so two calls with one key may give different records.
ValueMap NotificationHandler::getNotificationFromParameters(std::string_view key) {
    return randomRecord(valueVectorForKey(notificationParameters(), key));
}

ValueMap NotificationHandler::randomRecord(const ValueVector& records) {
    // An empty list must leave here, because the remainder below would divide by zero.
    if (records.empty()) return {};
    const Value& record = records[static_cast<std::size_t>(std::rand()) % records.size()];
    // An entry that is not a map counts as no record, which callers see as an empty map.
    return record.isMap() ? record.asValueMap() : ValueMap{};
}

void NotificationHandler::scheduleProfileVisitsNotifications(std::vector<LocalNotification>& list) {
    addNotification(list, kProfileVisitsDelay, "profileVisits");
}

void NotificationHandler::addNotification(std::vector<LocalNotification>& list, double delay, std::string_view key) {
    // A moment already past is dropped before a record is picked. A delay from 0 up to 1 second
    // gets through here and is stopped by the add rule.
    if (delay < 0) return;
    const ValueMap record = getNotificationFromParameters(key);
    if (record.empty()) return;
    scheduleLocalNotification(list, LocalNotification::fromRecord(delay, record), delay);
}

// The add rule, which the scheduling methods rely on instead of checking for themselves: at least
// one whole second ahead, and a body to show. A delay of 0.9 truncates to 0 and is dropped, 1.0 is
// kept.
void NotificationHandler::scheduleLocalNotification(std::vector<LocalNotification>& list,
                                                    const LocalNotification& notification, double delay) {
    if (std::trunc(delay) >= 1 && !notification.body.text.empty()) list.push_back(notification);
}

bool NotificationHandler::sortByDate(const LocalNotification& first, const LocalNotification& second) {
    // Strictly less, as the sort requires: two equal times must compare false both ways round.
    return first.fireTime < second.fireTime;
}

// Works on absolute times and only ever moves an entry later. With a gap of 900 seconds, entries
// at T, T+300 and T+1000 become T, T+900 and T+1800: the third is measured against the shifted
// second one, not against its original time.
void NotificationHandler::sortAndScheduleNotifications(std::vector<LocalNotification>& list) {
    std::ranges::sort(list, sortByDate);
    const double gap = intForKey(Parameters::get().getParameters(), "notificationDelay", kDefaultGapMinutes) * 60.0;
    double previous = 0;
    int index = 0;
    for (LocalNotification& notification : list) {
        if (notification.fireTime - previous < gap) notification.fireTime = previous + gap;
        // Reported after the shift, so that the match controller gets the time at which the
        // notification is really due.
        if (notification.notificationTag == "NEW_BATCH") {
            MatchController::get().newBatchNotificationScheduled(notification.fireTime);
        }
        // The index is raised before use, so the batch counts from 1 in firing order.
        scheduleNotification(notification.body.text, notification.title.text, notification.fireTime,
                             notification.action, ++index, notification.storyID, notification.openMenuType,
                             notification.analyticsName);
        previous = notification.fireTime;
    }
}

void NotificationHandler::scheduleNotification(const std::string& body, const std::string& title, double fireTime,
                                               const std::string& action, int index, int storyID,
                                               const std::string& openMenuType, const std::string& analyticsName) {
    // The text carries a delay, not a time, so the clock is read again here and fireTime turned
    // back into seconds from now.
    const int seconds = truncateToInt(fireTime - QRSTime::currentTimeServer());
    // Eight fields in a fixed order; an empty one keeps its place between the bars, as in
    // "Hi|Ann|900|1|0||daily|Open". The numbers need no field() because they cannot hold a
    // separator.
    scheduledNotifications.push_back(field(body) + "|" + field(title) + "|" + std::to_string(seconds) + "|" +
                                     std::to_string(index) + "|" + std::to_string(storyID) + "|" + field(openMenuType) +
                                     "|" + field(analyticsName) + "|" + field(action));
}

void NotificationHandler::flush() {
    if (scheduledNotifications.empty()) return;
    std::string batch;
    for (const std::string& text : scheduledNotifications) {
        if (!batch.empty()) batch += ";";
        batch += text;
    }
    // Emptied with each batch, so that a later flush does not send the same texts again.
    scheduledNotifications.clear();
    kJavaNotificationHandler.call("scheduleNotifications", batch);
}

void NotificationHandler::cancelAllNotifications() {
    // Leaves scheduledNotifications as it is: texts still waiting there go out with the next
    // flush.
    kJavaNotificationHandler.call("cancelAllNotifications");
}

void NotificationHandler::checkNotificationsDelivered() {
    // A reference, so the reset below writes into the UI game state itself. A time still ahead, or
    // exactly now, becomes 0; a time already past is kept.
    double& timestamp = UIGameState::get().newBatchNotificationTimestamp;
    if (QRSTime::currentTimeServer() <= timestamp) timestamp = 0;
}
