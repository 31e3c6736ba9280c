/*
 * Reports notifications being shown and clicked, plus clicks on deep links. Shown and clicked
 * events share a sender, one for NPC notifications and one for the dating show, so the two differ
 * only in the event name. Both senders add the conversation and chapter when these can be found
 * and send the event without them otherwise.
 */
#include "dating_show/DatingShowController.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"

namespace {

using Text = std::string_view;

constexpr Text kShown = "NotificationShown";
constexpr Text kClicked = "NotificationClicked";

// Chapter indexes count from 0 and are sent from 1: index 0 becomes ConversationNumber 1.
void addChapter(AnalyticsEvent& event, int conversationId, int chapterIndex) {
    event.add("Conversation", conversationId).add("ConversationNumber", chapterIndex + 1);
}

// The conversation is added only if an index was given and the dating show has a conversation for
// it. Type and name are sent in either case.
void sendDatingShowNotificationEvent(Text eventName, Text name, Text type, std::optional<int> chapterIndex) {
    AnalyticsEvent event(eventName);
    if (chapterIndex) {
        const std::optional<int> conversationId = DatingShowController::get().getConversationIdForIndex(*chapterIndex);
        if (conversationId) addChapter(event, *conversationId, *chapterIndex);
    }
    event.add("Type", type).add("Name", name).send();
}

}  // namespace

void AnalyticsController::notificationShown(Text name, Text type, int npcId) {
    sendNotificationEvent(kShown, name, type, npcId);
}

void AnalyticsController::notificationClicked(Text name, Text type, int npcId) {
    sendNotificationEvent(kClicked, name, type, npcId);
}

// An id without a profile makes the notification "Game Based", with no conversation details.
void AnalyticsController::sendNotificationEvent(Text eventName, Text name, Text type, int npcId) {
    const NPCProfile* npc = AnalyticsEvent::findNPC(npcId);
    AnalyticsEvent event(eventName);
    event.add("Type", type).add("Name", name).add("Category", npc ? "Story Based" : "Game Based").addNPCParameters(npc);

    // An NPC with a state reports the player's actual progress. One without a state has none yet,
    // so its first conversation stands in.
    if (const NPCState* match = npc ? NPCState::get(npcId) : nullptr) {
        event.addConversationParameters(match);
        // The hours left are asked for only here, where a state exists, so an "Unmatch"
        // notification without one has no Time.
        if (name == "Unmatch") event.add("Time", AutoUnmatchController::get().getHoursBeforeScheduledUnmatchHappens());
    } else if (npc && !npc->conversations.empty()) {
        // front() needs a list that isn't empty, which the condition above ensures.
        const int first = npc->conversations.front();
        addChapter(event, first, npc->getChapterIndex(first));
    }
    event.send();
}

void AnalyticsController::datingShowNotificationShown(Text name, Text type, std::optional<int> chapterIndex) {
    sendDatingShowNotificationEvent(kShown, name, type, chapterIndex);
}

void AnalyticsController::datingShowNotificationClicked(Text name, Text type, std::optional<int> chapterIndex) {
    sendDatingShowNotificationEvent(kClicked, name, type, chapterIndex);
}

void AnalyticsController::deepLinkClicked(Text category, const NPCProfile* npc) {
    AnalyticsEvent("DeeplinkClicked").add("Category", category).addNPCIdAndName(npc).send();
}
