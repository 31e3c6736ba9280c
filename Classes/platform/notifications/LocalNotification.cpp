/*
 * Builds notifications for the batch: the texts are translated at once, and a relative delay
 * becomes an absolute server time, so that later code can sort and shift entries by fireTime.
 * aboutNPC works on a notification that already has its texts, because it replaces placeholders
 * inside them and overwrites storyID.
 */
#include "platform/notifications/LocalNotification.h"

#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterProfile.h"

using namespace engine;

LocalNotification LocalNotification::fromRecord(double delay, const ValueMap& record) {
    return {.title = LocalizedText::createAndTranslate(stringReferenceForKey(record, "title")),
            .body = LocalizedText::createAndTranslate(stringReferenceForKey(record, "body")),
            .openMenuType = stringForKey(record, "openMenuType"),
            .analyticsName = stringForKey(record, "analyticsName"),
            .notificationTag = stringForKey(record, "notificationTag"),
            .fireTime = QRSTime::currentTimeServer() + delay,
            .storyID = intForKey(record, "storyID")};
}

// action and storyID keep their defaults. The caller must fill in a body, or the add rule drops
// the notification.
LocalNotification LocalNotification::dueIn(double delay) {
    return {.title = LocalizedText::createEmpty(),
            .body = LocalizedText::createEmpty(),
            .fireTime = QRSTime::currentTimeServer() + delay};
}

void LocalNotification::aboutNPC(const CharacterProfile& npc, bool inTitle, bool inBody) {
    if (inTitle) npc.replaceShortAndFullName(title);
    if (inBody) npc.replaceShortAndFullName(body);
    storyID = npc.profileId;
}
