#pragma once

#include <string_view>

#include "engine/core/Value.h"

/// Why the player is asked to allow notifications.
enum class NotificationType { General = 0, ChapterRelease = 1 };

/// What the game knows about the player's permission for notifications. It also asks for that permission and
/// subscribes the device to push topics. Until the Java side reports otherwise, notifications count as allowed.
class NotificationController {
public:
    static bool areNotificationsEnabled();
    static void setNotificationsEnabled(bool enabled);

    /// The system's permission request has been answered, or this device makes none.
    static bool isPopupAnswered();
    static void setPopupAnswered(bool answered);

    /// Makes the system's request the first time. After a refusal it can only point to the system settings.
    static void showSystemNotificationChoice(NotificationType type = NotificationType::General);

    /// Both do nothing while notifications are off.
    static void subscribeToTopic(std::string_view topic);
    static void unsubscribeFromTopic(std::string_view topic);

    /// The parameters that local notifications and in-game banners share.
    static const engine::ValueMap& getNewNotificationsParameters();
};
