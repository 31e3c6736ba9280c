// The local notifications about NPCs: a warning before an unmatch, a full batch of matches, NPCs back online, what a
// chat left open was waiting for, and first messages that nobody read.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/notifications/InGameNotificationController.h"
#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationController.h"
#include "platform/notifications/NotificationHandler.h"
#include "shell/state/UIGameState.h"
#include "story/dating/RegularDatingController.h"
#include "texting/chats/ChatController.h"
#include "texting/history/TextingMessageType.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

constexpr std::string_view kNPCMessage = "NPC Message";

const ValueMap& notificationParameters() {
    return Parameters::get().getSection("notifications");
}

ValueMap randomRecordOf(std::string_view key) {
    return NotificationHandler::getNotificationFromParameters(key);
}

}  // namespace

// The delay is the warning's timestamp less the server's time now, both in seconds: a warning at
// 10000 seen at 9400 is due in 600. A timestamp already past gives a negative delay, which
// `scheduleLocalNotification` turns away, so no check is needed here.
void NotificationHandler::scheduleUnmatchNotifications(std::vector<LocalNotification>& list) {
    const auto warning = AutoUnmatchController::get().getNextUnmatchWarningTimestampAndNPC();
    if (!warning || !warning->npc || !warning->npc->npcProfile) return;
    const double delay = warning->timestamp - QRSTime::currentTimeServer();
    LocalNotification notification = LocalNotification::fromRecord(delay, randomRecordOf("unmatch"));
    notification.aboutNPC(*warning->npc->npcProfile, /*inTitle=*/false, /*inBody=*/true);
    scheduleLocalNotification(list, notification, delay);
}

void NotificationHandler::scheduleNewBatchNotifications(std::vector<LocalNotification>& list) {
    const MatchController& matching = MatchController::get();
    const double now = QRSTime::currentTimeServer();
    // Seconds from now. Added to `now`, it gives the moment of delivery, so the check below
    // concerns the day the notification would appear, not the day the player leaves: with three
    // hours to go at 23:00, tomorrow is asked about.
    const double untilFull = matching.getTimeForFullBatchReset(now);
    // Once a local day at most: the controller knows whether one was handed to the phone for that day.
    if (untilFull <= 0 || !matching.shouldScheduleNewBatchNotification(now + untilFull)) return;
    LocalNotification notification = LocalNotification::fromRecord(untilFull, randomRecordOf("newBatch"));
    // Set after `fromRecord`, so this name holds whatever the record contains.
    notification.analyticsName = kNPCMessage;
    notification.notificationTag = "NEW_BATCH";
    scheduleLocalNotification(list, notification, untilFull);
}

/// The i-th reminder comes when its NPC is online, but never sooner than the previous one plus the i-th delay.
void NotificationHandler::scheduleStoryBasedNotifications(std::vector<LocalNotification>& list) {
    std::vector<std::pair<double, NPCState*>> due = ChatController::get().getActiveNPCsTimeUntilOnline();
    // An NPC with no time left to wait is online already, so there is no return to announce.
    std::erase_if(due, [](const auto& pair) { return pair.first <= 0; });
    // Ascending order is what the running maximum below relies on: a late NPC placed first would
    // hold back every one after it. Only the times are compared, never the pointers.
    std::ranges::sort(due, {}, &std::pair<double, NPCState*>::first);

    const ValueMap& parameters = NotificationController::getNewNotificationsParameters();
    const ValueVector& delaysMinutes = valueVectorForKey(parameters, "localStoryDelaysMinutes");
    // The limit is raised to zero before the cast, since a negative one would become a huge
    // unsigned number and let every NPC through. A limit of -1 thus gives no reminders.
    const auto count = std::min(
        due.size(), static_cast<std::size_t>(std::max(0, intForKey(parameters, "maxStoryNotificationsPerSession"))));
    // With delays of 10 and 30 minutes and NPCs online in 300, 400 and 5000 seconds, the reminders
    // fall at max(300, 0 + 600) = 600, max(400, 600 + 1800) = 2400 and max(5000, 2400 + 1800) =
    // 5000.
    double running = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double step = 0;
        // When there are more NPCs than delays, the last delay repeats. The check for an empty
        // list must stay, because `size() - 1` would wrap around; without delays the step is zero
        // and only the online times count.
        if (!delaysMinutes.empty()) step = delaysMinutes[std::min(i, delaysMinutes.size() - 1)].asDouble() * 60;
        running = std::max(due[i].first, running + step);
        fillStoryBasedLocalNotification(list, due[i].second, static_cast<int>(running));
    }
}

void NotificationHandler::scheduleJustActivatedNPCsNotifications(std::vector<LocalNotification>& list) {
    const auto delay = static_cast<int>(
        doubleForKey(Parameters::get().getParameters(), "justActivatedNPCsNotificationDelayInSeconds"));
    // All of these get the same delay; spacing them is left to the later pass over the whole list.
    // An id without a state is harmless, since the callee checks for null.
    for (const int npcId : MatchController::get().justActivatedNPCs) {
        fillStoryBasedLocalNotification(list, NPCState::get(npcId), delay);
    }
}

// Builds the plain "is online" text first and replaces it only if the NPC has something to show,
// so there is a body in either case. Both the story-based and the just-activated kinds end here.
void NotificationHandler::fillStoryBasedLocalNotification(std::vector<LocalNotification>& list, const NPCState* npc,
                                                          int delay) {
    if (!npc || !npc->npcProfile) return;
    const NPCProfile& profile = *npc->npcProfile;
    LocalNotification notification = LocalNotification::dueIn(delay);
    notification.body = LocalizedText::createAndTranslate("[NPCFullName] is online!");
    profile.replaceFullName(notification.body, /*replaceAll=*/false);
    const LocalizedText preview = npc->getNewMessages(true).text;
    if (!preview.text.empty()) {
        // With a message to show, the name moves to the title and the quoted message becomes the
        // body. The message is used as it is, without being looked up for translation.
        notification.title = LocalizedText::createWithoutTranslating("[NPCFullName]");
        profile.replaceFullName(notification.title, /*replaceAll=*/false);
        notification.body = LocalizedText::createWithoutTranslating("'" + preview.text + "'");
    }
    // The field is called a story id, but what it carries here is the NPC's profile id.
    notification.storyID = profile.profileId;
    notification.analyticsName = kNPCMessage;
    scheduleLocalNotification(list, notification, delay);
}

/// The player leaves with an NPC's chat open: what the NPC wrote meanwhile, or a reminder that it is the player's
/// turn.
void NotificationHandler::scheduleNPCNotifications(std::vector<LocalNotification>& list) {
    const std::optional<int> npcId = RegularDatingController::get().getReadingNPCId();
    if (!npcId || !TextingMenu::get(false)) return;
    const NPCState* npc = NPCState::get(*npcId);

    // A message still to come from the NPC means the player is waiting for them, and each path in
    // this block returns. With no such message, or without a usable state, control falls through
    // to the reminder that it is the player's turn.
    if (npc && npc->npcProfile && npc->numberOfNextMessages >= 1) {
        // A missed message of a media type has no entry in the plain-text path: its wording is
        // taken from the list that `media` names, and the delay from the map around that list.
        if (const auto media = InGameNotificationController::getNotificationMediaData(npc->firstMissedMessageType)) {
            const ValueMap map = InGameNotificationController::getNotificationMap("chatExitNPCResponseMedia");
            const double delay = intForKey(map, "localDelaySeconds");
            const ValueMap record =
                InGameNotificationController::getNextMessage(map, media->indexKey, media->messagesKey);
            LocalNotification notification = LocalNotification::fromRecord(delay, record);
            notification.aboutNPC(*npc->npcProfile, /*inTitle=*/true, /*inBody=*/false);
            return scheduleLocalNotification(list, notification, delay);
        }
        const ValueMap map = InGameNotificationController::getNotificationMap("chatExitNPCResponse");
        const double delay = intForKey(map, "localDelaySeconds");
        LocalNotification notification = LocalNotification::fromRecord(delay, map);
        notification.aboutNPC(*npc->npcProfile, /*inTitle=*/true, /*inBody=*/false);
        // The map served as the record above, so this must come after `fromRecord` for the NPC's
        // own words to be the body.
        notification.body = LocalizedText::createWithoutTranslating(npc->firstMissedMessage);
        return scheduleLocalNotification(list, notification, delay);
    }

    // The profile is looked up by id rather than through the state, so this reminder works even
    // when `npc` is null.
    const NPCProfile* profile = GameProfile::get().getProfile(*npcId, tables::kNPCs);
    if (!profile) return;
    const ValueMap map = InGameNotificationController::getNotificationMap("chatExitPlayerResponse");
    const double delay = intForKey(map, "localDelaySeconds");
    const ValueMap record =
        InGameNotificationController::getNextMessage(map, "chatExitPlayerResponseIndex", "messages");
    LocalNotification notification = LocalNotification::fromRecord(delay, record);
    notification.aboutNPC(*profile, /*inTitle=*/true, /*inBody=*/false);
    // Here the analytics name is read from the surrounding map, not from the single message that
    // was drawn from it.
    notification.analyticsName = stringForKey(map, "analyticsName");
    scheduleLocalNotification(list, notification, delay);
}

void NotificationHandler::scheduleUnreadFirstMessages(std::vector<LocalNotification>& list) {
    const double now = QRSTime::currentTimeServer();
    const ValueVector& records = valueVectorForKey(notificationParameters(), "newUnreadFirstMessage");
    for (const auto& [npcId, activatedAt] : UIGameState::get().activatedButNotRead) {
        const NPCProfile* profile = GameProfile::get().getProfile(npcId, tables::kNPCs);
        if (!profile) continue;
        // Drawn anew for each NPC, because the text and the time offset belong to the same record
        // and must not be mixed.
        const ValueMap record = randomRecord(records);
        // For an activation at 1000 and an offset of 3600, leaving at 2800 gives a delay of 1800.
        // Leaving at 5000 gives -400, and the NPC is skipped because that moment has passed.
        const double delay = activatedAt + doubleForKey(record, "timeDiffSeconds") - now;
        if (delay < 0) continue;
        LocalNotification notification = LocalNotification::fromRecord(delay, record);
        notification.aboutNPC(*profile, /*inTitle=*/false, /*inBody=*/true);
        scheduleLocalNotification(list, notification, delay);
    }
}
