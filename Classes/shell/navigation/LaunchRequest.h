#pragma once

#include <string>

/// Where a notification or a deep link wants the game to open. The Java side leaves it in the settings store, and the
/// next start of the game acts on it once.
struct LaunchRequest {
    static LaunchRequest read();
    static void clearNotificationAndDeepLinkParameters();

    bool asksForAScreen() const { return npcId > 0 || !menuName.empty(); }
    bool isOpenedThroughNotification() const { return !pushType.empty(); }
    void sendAnalyticsOpenFromNotificationOrDeepLink() const;

    int npcId = 0;  ///< Whose story to open.
    std::string menuName;
    std::string pushType;  ///< Empty for a deep link.
    std::string pushMessage;
    std::string analyticsName;
};
