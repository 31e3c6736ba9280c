#pragma once

/// Schedules the local notifications that call the player back.
class NotificationHandler {
public:
    static void scheduleAllNotifications();
    static void cancelAllNotifications();
    static void checkNotificationsDelivered();
};
