#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

class NPCState;
struct LocalNotification;

/// Hands the phone, as the player leaves, the batch of local notifications that call them back, and cancels it on
/// return. The candidates are ordered by their time and spaced by "notificationDelay" minutes.
class NotificationHandler {
public:
    static void scheduleAllNotifications();
    static void cancelAllNotifications();
    /// Forgets a new-batch notification that was cancelled before it fired, so that it may be scheduled again.
    static void checkNotificationsDelivered();

    /// One record of the list under the key in "notifications", chosen at random; empty for an empty list.
    static engine::ValueMap getNotificationFromParameters(std::string_view key);
    /// One record of the list, chosen with `rand()`; empty for an empty list.
    static engine::ValueMap randomRecord(const engine::ValueVector& records);
    /// A record of the key's list, due in `delay` seconds.
    static void addNotification(std::vector<LocalNotification>& list, double delay, std::string_view key);
    /// Adds the notification when it is due in a whole second or more and has a body.
    static void scheduleLocalNotification(std::vector<LocalNotification>& list, const LocalNotification& notification,
                                          double delay);
    static bool sortByDate(const LocalNotification& first, const LocalNotification& second);
    static void sortAndScheduleNotifications(std::vector<LocalNotification>& list);
    static void scheduleNotification(const std::string& body, const std::string& title, double fireTime,
                                     const std::string& action, int index, int storyID, const std::string& openMenuType,
                                     const std::string& analyticsName);
    static void flush();

    // The kinds, each adding its candidates. The kinds about NPCs are in NotificationNPCKinds.cpp, those of the
    // features and events in NotificationEventKinds.cpp.
    static void scheduleDailyRewardNotifications(std::vector<LocalNotification>& list);
    static void scheduleUnmatchNotifications(std::vector<LocalNotification>& list);
    static void scheduleNewBatchNotifications(std::vector<LocalNotification>& list);
    static void scheduleStoryBasedNotifications(std::vector<LocalNotification>& list);
    static void scheduleJustActivatedNPCsNotifications(std::vector<LocalNotification>& list);
    static void scheduleFlavorNotifications(std::vector<LocalNotification>& list);
    static void scheduleProfileVisitsNotifications(std::vector<LocalNotification>& list);
    static void scheduleNPCNotifications(std::vector<LocalNotification>& list);
    static void scheduleAchievementNotifications(std::vector<LocalNotification>& list);
    static void scheduleUnreadFirstMessages(std::vector<LocalNotification>& list);
    static void scheduleFanGiftsNotifications(std::vector<LocalNotification>& list);
    static void scheduleFrenzyEventNotifications(std::vector<LocalNotification>& list);
    static void scheduleCustomDateNotifications(std::vector<LocalNotification>& list);
    static void scheduleMemoryGameNotifications(std::vector<LocalNotification>& list);
    static void scheduleDatingExperiencesNotifications(std::vector<LocalNotification>& list);
    static void scheduleDatingShowNotifications(std::vector<LocalNotification>& list);

    /// That the NPC is online again, with what they wrote when there is something. A missing NPC adds nothing.
    static void fillStoryBasedLocalNotification(std::vector<LocalNotification>& list, const NPCState* npc, int delay);
    /// A candidate made of a banner's entry, with one of its "descriptions" at random as the body.
    static void scheduleFromInGameDataNotification(std::vector<LocalNotification>& list, const engine::ValueMap& map,
                                                   double delay);

private:
    static inline std::vector<std::string> scheduledNotifications;
};
