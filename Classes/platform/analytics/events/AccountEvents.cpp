/*
 * Builds the login, logout and save-restore events. Login and logout go through one sender, so
 * both carry a hashed social id and the provider under the same keys.
 */
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"

void AnalyticsController::logInMade(Text provider) {
    sendLoginEvent("LogInMade", provider);
}

void AnalyticsController::logOutMade(Text provider) {
    sendLoginEvent("LogOutMade", provider);
}

void AnalyticsController::sendLoginEvent(Text event, Text provider) {
    AnalyticsEvent(event).add("Id", AnalyticsEvent::hashedSocialId(provider)).add("Name", provider).send();
}

void AnalyticsController::saveGameRestored() {
    AnalyticsEvent("SaveGameRestored").addSocialIdParameter().send();
}
