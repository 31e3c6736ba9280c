#pragma once

#include <string>

#include "Base/localization/LocalizedText.h"
#include "engine/core/Value.h"

class CharacterProfile;

/// One notification that the phone may show while the player is away.
struct LocalNotification {
    /// Due in `delay` seconds, with the texts of a notification record of the parameters, translated, and its
    /// "openMenuType", "analyticsName", "notificationTag" and "storyID". An empty record gives empty texts.
    static LocalNotification fromRecord(double delay, const engine::ValueMap& record);
    /// Due in `delay` seconds, with nothing to say yet.
    static LocalNotification dueIn(double delay);

    /// About this NPC: a tap opens their story, and their names fill the placeholders of the title, the body or both.
    void aboutNPC(const CharacterProfile& npc, bool inTitle, bool inBody);

    LocalizedText title;
    LocalizedText body;  ///< One without a body is never scheduled.
    std::string action = "Open";
    std::string openMenuType;  ///< The menu that a tap opens; empty for none.
    std::string analyticsName;
    std::string notificationTag;  ///< "NEW_BATCH" marks the new-batch notification.
    double fireTime = 0;          ///< Server seconds.
    int storyID = 0;              ///< The NPC whose story a tap opens; 0 for none.
};
