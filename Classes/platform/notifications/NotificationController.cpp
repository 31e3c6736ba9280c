/*
 * Keeps two process-wide flags, whether notifications are allowed and whether the permission
 * request was answered, and lets them decide what the other calls do. The setters change only the
 * flags and trigger nothing. Both flags start as true, so until a report arrives topic calls go
 * through and showSystemNotificationChoice does nothing.
 */
#include "platform/notifications/NotificationController.h"

#include <atomic>

#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "engine/jni/UnloadHook.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "settings/popups/SmallGenericPopup.h"

namespace {

// The Java side may report these from a thread of its own.
std::atomic<bool> notificationsEnabled = true;
std::atomic<bool> popupAnswered = true;

// Puts both flags back to their starting values on unload, so that an earlier report does not
// outlive the session it belonged to. A new flag here needs its reset too.
const engine::UnloadHook forgetPermission([] {
    notificationsEnabled = true;
    popupAnswered = true;
});

void pointToSystemSettings(NotificationType type) {
    const char* description =
        type == NotificationType::ChapterRelease
            ? "Enable notifications in system settings to receive a notification when this chapter comes out!"
            : "Enable notifications in system settings to receive notifications!";
    auto* popup = SmallGenericPopup::create(LocalizedText::createAndTranslate("Enable notifications"),
                                            LocalizedText::createAndTranslate(description),
                                            LocalizedText::createAndTranslate("Ok"));
    // Without a popup nothing is queued, and analytics must not count one as shown.
    if (!popup) return;
    popup->setType(MenuType::NotificationPermissionPopup);
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);
    AnalyticsController::popupShown("Enable notifications popup");
}

}  // namespace

bool NotificationController::areNotificationsEnabled() {
    return notificationsEnabled;
}

void NotificationController::setNotificationsEnabled(bool enabled) {
    notificationsEnabled = enabled;
}

bool NotificationController::isPopupAnswered() {
    return popupAnswered;
}

void NotificationController::setPopupAnswered(bool answered) {
    popupAnswered = answered;
}

void NotificationController::showSystemNotificationChoice(NotificationType type) {
    // The unanswered request is tested first, since only then can the system still ask. Answered
    // and refused leads to the settings popup; answered and allowed needs nothing.
    if (!popupAnswered) {
        IosFunctions::registerForNotifications();
    } else if (!notificationsEnabled) {
        pointToSystemSettings(type);
    }
}

void NotificationController::subscribeToTopic(std::string_view topic) {
    // Dropped while notifications are off, not remembered: the caller has to subscribe again once
    // they are allowed.
    if (notificationsEnabled) IosFunctions::subscribeToTopic(topic);
}

void NotificationController::unsubscribeFromTopic(std::string_view topic) {
    if (notificationsEnabled) IosFunctions::unsubscribeFromTopic(topic);
}

const engine::ValueMap& NotificationController::getNewNotificationsParameters() {
    return valueMapForKey(Parameters::get().getSection("notifications"), "newNotificationsParameters");
}
