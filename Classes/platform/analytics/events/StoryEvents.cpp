/*
 * Reports progress through the story: conversations, turns, choices, dates and reactions. Events
 * about an existing conversation take their NPC and progress from its state through one helper,
 * while the others use the profile or ids passed in. Completing a conversation is the one case
 * that can send two events, the second for round counts. Nothing is remembered here, so the caller
 * supplies the counts and must call once per occurrence.
 */
#include <algorithm>

#include "Base/localization/LocalizationController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AnalyticsEvent.h"

namespace {

/// The counts of completed conversations that have an event of their own.
constexpr int kMilestones[] = {1,   2,   3,   5,   7,   10,  15,  20,  25,  30,  40,  50,   65,  80,
                               100, 125, 150, 175, 200, 250, 300, 350, 500, 650, 800, 1000, 1500};

// Gives an empty name for counts that aren't milestones: 5 yields "conversation_completed_5", 6
// yields nothing. The binary search relies on kMilestones being in ascending order, so put a new
// count in its place and not at the end.
std::string conversationCompletionMilestoneEventName(int completedCount) {
    if (!std::ranges::binary_search(kMilestones, completedCount)) return {};
    return "conversation_completed_" + std::to_string(completedCount);
}

// The NPC is found through the id in the state, so profile and progress belong to the same
// conversation. The event is returned unsent.
AnalyticsEvent chapterEvent(std::string_view name, const NPCState& state) {
    return AnalyticsEvent(name)
        .addNPCParameters(AnalyticsEvent::findNPC(state.getNPCId()))
        .addConversationParameters(&state);
}

}  // namespace

void AnalyticsController::conversationStarted(const NPCProfile& npc, int chapterId) {
    const std::string& language = LocalizationController::get().getAppliedLanguageCode();
    // An empty language list counts as untranslated, whatever isNPCAvailableInLanguage would say.
    // With the app in "fr" and an NPC not available in it, app_language is "fr" and
    // conversation_language is the default, which shows that the player reads a fallback.
    const bool translated = !npc.supportedLanguages.empty() && npc.isNPCAvailableInLanguage(language);
    AnalyticsEvent("conversation_started")
        .addNPCParameters(&npc)
        .add("chapter_id", chapterId)
        .add("app_language", language)
        .add("conversation_language", translated ? language : LocalizationController::defaultLanguageCode)
        .send();
}

void AnalyticsController::conversationOpened(const NPCState& state) {
    chapterEvent("conversation_resume", state).send();
}

// Sends only the profile id, under "characterId", and none of the usual NPC parameters.
void AnalyticsController::conversationLoadingViewed(const NPCProfile& npc) {
    AnalyticsEvent("conversation_loading_viewed").addDecimal("characterId", npc.profileId).send();
}

void AnalyticsController::turnCompleted(int chapterId, int turnIndex, int msSincePreviousTurn, int liveBubbleCount,
                                        bool isMediaTurn, const NPCProfile* npc) {
    AnalyticsEvent("turn_completed")
        .addNPCWithoutGender(npc)
        .add("chapter_id", chapterId)
        .add("turn_index", turnIndex)
        .add("ms_since_prev_turn", msSincePreviousTurn)
        .add("live_bubble_count", liveBubbleCount)
        .add("is_media_turn", isMediaTurn)
        .send();
}

void AnalyticsController::choiceShown(int chapterId, int instructionId, Text choiceType, const NPCProfile* npc) {
    AnalyticsEvent("choice_shown")
        .addNPCWithoutGender(npc)
        .add("chapter_id", chapterId)
        .add("instruction_id", instructionId)
        .add("choice_type", choiceType)
        .send();
}

// The general event goes out for every count, with the count in af_level.
void AnalyticsController::conversationCompleted(const NPCProfile& npc, int chapterId, int completedCount) {
    AnalyticsEvent("conversation_completed")
        .addNPCParameters(&npc)
        .add("chapter_id", chapterId)
        .add("af_level", completedCount)
        .send();
    // The milestone is a second event whose count is part of its name, and it has no parameters
    // added. A count of 10 sends both events, 11 only the first.
    const std::string milestone = conversationCompletionMilestoneEventName(completedCount);
    if (!milestone.empty()) AnalyticsEvent(milestone).send();
}

// Dates have no milestone events; the count travels only in af_level.
void AnalyticsController::dateCompleted(int chapterId, int completedCount) {
    AnalyticsEvent("date_completed").add("chapter_id", chapterId).add("af_level", completedCount).send();
}

void AnalyticsController::dreamDateStarted(int dreamDateId, const NPCProfile& npc) {
    AnalyticsEvent("dream_date_started").addNPCParameters(&npc).add("id_dream_date", dreamDateId).send();
}

void AnalyticsController::dreamDateCompleted(int dreamDateId, const NPCProfile& npc) {
    AnalyticsEvent("dream_date_completed").addNPCParameters(&npc).add("id_dream_date", dreamDateId).send();
}

// A node index of 0 or below is left out, so a reaction on node 0 looks the same as one without a
// node.
void AnalyticsController::reactionMade(Text type, int emojiId, int amount, const NPCState& state, int nodeIndex) {
    chapterEvent("ReactionMade", state)
        .add("Type", type)
        .add("emoji_id", emojiId)
        .add("Amount", amount)
        .addIf(nodeIndex > 0, "node_index", nodeIndex)
        .send();
}

void AnalyticsController::chatHeartsMessageTapped(int characterId, int cost) {
    AnalyticsEvent("chat_hearts_message_tapped").addDecimal("characterId", characterId).add("cost", cost).send();
}
