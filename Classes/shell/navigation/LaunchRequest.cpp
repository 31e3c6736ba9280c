/*
 * Reads a launch request out of the settings store, wipes it from there, and reports to analytics
 * what brought the player in. Reading leaves the stored values in place, so they come back on each
 * read until they are cleared.
 */
#include "shell/navigation/LaunchRequest.h"

#include "Base/content/GameProfile.h"
#include "engine/core/Settings.h"
#include "platform/analytics/AnalyticsController.h"

using engine::Settings;

namespace {

// These keys are shared with the Java side that writes them, so a change here needs the same
// change there.
constexpr std::string_view kNpcId = "storyID";
constexpr std::string_view kMenuName = "openMenuType";
constexpr std::string_view kPushType = "pushType";
constexpr std::string_view kPushMessage = "pushMsg";
constexpr std::string_view kAnalyticsName = "analyticsName";

}  // namespace

LaunchRequest LaunchRequest::read() {
    const Settings& settings = Settings::get();
    return {.npcId = settings.getInt(kNpcId),
            .menuName = settings.getString(kMenuName),
            .pushType = settings.getString(kPushType),
            .pushMessage = settings.getString(kPushMessage),
            .analyticsName = settings.getString(kAnalyticsName)};
}

void LaunchRequest::clearNotificationAndDeepLinkParameters() {
    for (std::string_view key : {kPushMessage, kPushType, kAnalyticsName, kMenuName})
        Settings::get().setString(key, "");
    Settings::get().setInt(kNpcId, 0);
}

void LaunchRequest::sendAnalyticsOpenFromNotificationOrDeepLink() const {
    // The first match wins: a message counts as a notification even when an NPC or a menu is named
    // too. A message without a type is reported as "Push".
    if (!pushMessage.empty()) {
        AnalyticsController::notificationClicked(analyticsName, pushType.empty() ? "Push" : pushType, npcId);
    } else if (npcId > 0) {
        AnalyticsController::deepLinkClicked("NPC", GameProfile::get().getNPCWithId(npcId));
    } else if (!menuName.empty()) {
        AnalyticsController::deepLinkClicked(menuName);
    }
}
