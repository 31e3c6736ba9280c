/*
 * Reports what happens around NPC cards: swipes, views, flips, date previews and opened traits.
 * Most details come from the NPC profile passed in; only the batch number is read from the shared
 * game state.
 */
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "shell/state/UIGameState.h"

void AnalyticsController::npcSwiped(int npcId, Text action) {
    AnalyticsEvent("npc_swipe").add("npc_id", npcId).add("action", action).send();
}

// A hotness of 0 or below is left out, so a missing Number means that the profile has no positive
// value.
void AnalyticsController::NPCShown(const NPCProfile& npc, Text id, Text placement, bool withBatchNumber) {
    AnalyticsEvent event("NpcShown");
    event.addNPCParameters(&npc)
        .add("Placement", placement)
        .add("Id", id)
        .add("Category", npc.isReal() ? "Real" : "Fake")
        .addIf(npc.hotness > 0, "Number", npc.hotness);
    // A plain if instead of addIf, whose arguments would be evaluated in any case: the game state
    // is touched only when the batch number is wanted.
    if (withBatchNumber) event.add("Amount", UIGameState::get().batchNumber);
    event.send();
}

void AnalyticsController::onNPCCardFlipped(const NPCProfile& npc, Text placement) {
    AnalyticsEvent("NpcCardFlipped").add("Placement", placement).addNPCWithoutGender(&npc).send();
}

void AnalyticsController::datePreviewed(int dateId, Text type, const NPCProfile& npc) {
    // One lookup gives both the conversation and the chapter of the date. The chapter counts from
    // 0, so index 2 is sent as 3.
    const auto [conversationId, chapterIndex] = npc.getConversationDataForDate(dateId);
    AnalyticsEvent("DatePreviewed")
        .add("Conversation", conversationId)
        .add("ConversationNumber", chapterIndex + 1)
        .add("Type", type)
        .addNPCWithoutGender(&npc)
        .send();
}

void AnalyticsController::trendingProfilesShown(const engine::ValueVector& profiles) {
    AnalyticsEvent("TrendingProfilesShown").add("Text", profiles).send();
}

// Without an NPC the npc_id key is left out. Only the id is sent, as no profile is looked up.
void AnalyticsController::traitOpened(int id, Text type, std::optional<int> npcId, std::optional<int> number) {
    AnalyticsEvent event("TraitOpened");
    event.add("Id", id).add("Type", type).addOptional("Number", number);
    if (npcId) event.addDecimal("npc_id", *npcId);
    event.send();
}
