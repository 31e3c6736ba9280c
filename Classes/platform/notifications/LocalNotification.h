#pragma once

#include <string>

#include "Base/localization/LocalizedText.h"

/// One notification that the phone may show while the player is away.
struct LocalNotification {
    LocalizedText title;
    LocalizedText body;  ///< One without a body is never scheduled.
    std::string action = "Open";
    std::string openMenuType;  ///< The menu that a tap opens; empty for none.
    std::string analyticsName;
    std::string notificationTag;  ///< "NEW_BATCH" marks the new-batch notification.
    double fireTime = 0;          ///< Server seconds.
    int storyID = 0;              ///< The NPC whose story a tap opens; 0 for none.
};
