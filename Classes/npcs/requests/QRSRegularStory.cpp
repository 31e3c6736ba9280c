/*
 * Reports what happens in a story to the server. Each reporting method packs its arguments into a
 * ValueMap and passes it through send to QRSManager; no result is looked at and no game state is
 * set here. Reports from within a chapter share the keys added by inChapter, and those made on
 * leaving one also carry the chat's position and history. Most values come from the caller, but
 * the chat history, the open conversation and some timestamps are fetched at the moment of the
 * call, so the state must already be up to date then.
 */
#include "npcs/requests/QRSRegularStory.h"

#include "Base/server/QRSManager.h"
#include "Base/server/QRSTime.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/state/NPCState.h"
#include "shell/app/GameApp.h"
#include "shell/state/SaveGameController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/conversation/StoryStateMaps.h"
#include "texting/history/ChatMessages.h"

using namespace engine;

namespace {

// Takes the map by value so that callers can move theirs in. A map that was moved must not be used
// afterwards.
void send(RequestType type, ValueMap parameters) {
    QRSManager::get().sendRequest(type, std::move(parameters));
}

/// What every report of a moment in a chapter begins with.
ValueMap inChapter(double timestamp, int npcId, int conversationId, ValueMap more = {}) {
    // The shared keys are merged into the caller's extra ones, so `more` should not hold a
    // timestamp, NPCId or conversationId of its own.
    more.insert({{"timestamp", timestamp}, {"NPCId", npcId}, {"conversationId", conversationId}});
    return more;
}

/// What the server must know to show the chat as the player left it.
ValueMap leavingChapter(double timestamp, const NPCState& npc, int conversationId) {
    ValueMap parameters = inChapter(timestamp, npc.getNPCId(), conversationId,
                                    {{"lastMessage", npc.lastMessage},
                                     {"numberOfNextMessages", npc.numberOfNextMessages},
                                     {"lastDialogueLineId", npc.lastDialogueLineId}});
    // The chapter index comes from the NPC's state but the conversation id from the caller, so
    // this must run while the state still points at the chapter being left.
    QRSRegularStory::addConversationHistory(parameters, npc.getNPCId(), npc.getConversationIndex(), conversationId);
    return parameters;
}

// Dates and encounters are reported alike at their start and end, differing only in the request
// type. The state sent is that of whichever conversation is open, and it is not compared with
// conversationId.
void sendWithOpenConversation(RequestType type, double timestamp, int npcId, int conversationId) {
    ValueMap parameters = inChapter(timestamp, npcId, conversationId);
    // Without an open conversation the report still goes out, just without the "conversationState"
    // key.
    if (ConversationState* open = ConversationController::get().getCurrentConversationState()) {
        parameters["conversationState"] = fillConversationStateDict(*open);
    }
    send(type, std::move(parameters));
}

}  // namespace

// Adds to the caller's map and sends nothing itself. The history is packed by chapter index while
// its hash is looked up by conversation id, so both must mean the same chapter.
void QRSRegularStory::addConversationHistory(ValueMap& parameters, int npcId, int chapterIndex, int conversationId) {
    std::string history = ChatMessages::pack(npcId, chapterIndex);
    // Without a history none of the three keys is added, so a hash never travels alone.
    if (history.empty()) return;
    const ChatHistoryHash hash = SaveGameController::get().getChatHistoryHash(npcId, conversationId);
    parameters["conversationHistory"] = std::move(history);
    parameters["conversationHistoryHash"] = hash.hash;
    parameters["conversationHistoryTimestamp"] = hash.timestamp;
}

// Chapters

void QRSRegularStory::storyEntered(double timestamp, int npcId, int conversationId, const std::map<int, int>& idToIndex,
                                   int placeId, Vec2 position, float scale, double lastInteractTimestamp,
                                   int loadingDuration) {
    // placeId is sent as text, although the ids of the NPC and the conversation go as numbers.
    ValueMap parameters = inChapter(timestamp, npcId, conversationId,
                                    {{"placeId", std::to_string(placeId)},
                                     {"position", vec2ToValueVector(position)},
                                     {"scale", scale},
                                     {"idToIndex", fillIdToIndexDict(idToIndex)},
                                     {"lastInteractTimestamp", lastInteractTimestamp}});
    // A duration below 1 is left out, so a caller with nothing to report can pass 0.
    if (loadingDuration >= 1) parameters["loadingDuration"] = loadingDuration;
    send(RequestType::StoryEntered, std::move(parameters));
}

// Sends what finishConversation sends, and in addition the state of the unfinished conversation.
// The conversation id is read from that state, so the two cannot disagree.
void QRSRegularStory::pauseStory(double timestamp, const NPCState& npc, ConversationState& conversation) {
    ValueMap parameters = leavingChapter(timestamp, npc, conversation.conversationId);
    parameters["lastInteractTimestamp"] = npc.lastInteractTimestamp;
    parameters["conversationState"] = fillConversationStateDict(conversation);
    // Filled from the overlay check alone: true while a third-party or system overlay is showing.
    parameters["androidAppNotInBackground"] = GameApp::get().isThirdPartyOrSystemOverlayShowing();
    send(RequestType::StoryPaused, std::move(parameters));
}

// Carries the last message and the history but no "conversationState", unlike a pause.
void QRSRegularStory::finishConversation(double timestamp, const NPCState& npc, int conversationId) {
    send(RequestType::StoryConversationFinished, leavingChapter(timestamp, npc, conversationId));
}

// Names only the conversation, with neither NPC nor time.
void QRSRegularStory::resetRegularConversation(int conversationId) {
    send(RequestType::StoryConversationReset, {{"conversationId", conversationId}});
}

void QRSRegularStory::forceNPCOnline(double timestamp, int npcId, int price) {
    send(RequestType::ForceNpcOnline, {{"NPCId", npcId}, {"price", price}, {"timestamp", timestamp}});
}

// Both times come from the caller: that of the update and that of the last interaction.
void QRSRegularStory::NPCOnlineStatusUpdated(int npcId, double timestamp, double lastInteractTimestamp) {
    send(RequestType::NpcOnlineStatusUpdated,
         {{"NPCId", npcId}, {"timestamp", timestamp}, {"lastInteractTimestamp", lastInteractTimestamp}});
}

// What the player says and earns

void QRSRegularStory::makeNote(int npcId, std::string_view key, std::string_view value) {
    send(RequestType::StoryNoteMade, {{"NPCId", npcId}, {"key", key}, {"value", value}});
}

// The keys mix upper and lower case and do not always match the fields: `points` goes out as
// "pointsAmount" and `emojiReactionPoints` as "emojiReactionLovePoints". Renaming a field of
// Choice must leave the keys as they are.
void QRSRegularStory::choiceMade(double timestamp, int npcId, int conversationId, const Choice& choice) {
    send(RequestType::StoryChoiceMade, inChapter(timestamp, npcId, conversationId,
                                                 {{"FixedPrice", choice.fixedPrice},
                                                  {"CurrencyPrice", choice.currencyPrice},
                                                  {"Type", choice.type},
                                                  {"Choice", choice.choice},
                                                  {"ChoiceId", choice.choiceId},
                                                  {"Question", choice.question},
                                                  {"Answer", choice.answer},
                                                  {"Hint", choice.hint},
                                                  {"pointsAmount", choice.points},
                                                  {"emojiReactionLovePoints", choice.emojiReactionPoints},
                                                  {"missedAspirationId", choice.missedAspirationId},
                                                  {"isOnADate", choice.onADate}}));
}

// Has no conversation id, so it does not use inChapter. "choiceId" is text and "choiceUid" a
// number, and both are sent.
void QRSRegularStory::premiumChoicePurchased(double timestamp, int npcId, int fixedPrice, int costGems,
                                             std::string_view choiceId, int choiceUid) {
    send(RequestType::StoryPremiumChoicePurchased, {{"timestamp", timestamp},
                                                    {"NPCId", npcId},
                                                    {"FixedPrice", fixedPrice},
                                                    {"costGems", costGems},
                                                    {"choiceId", choiceId},
                                                    {"choiceUid", choiceUid}});
}

void QRSRegularStory::emojiPicked(int npcId, int conversationId, int lovePoints, std::optional<int> chapterIndex) {
    // The time is taken here, because this method has no timestamp parameter.
    ValueMap parameters =
        inChapter(QRSTime::currentTimeServer(), npcId, conversationId, {{"lovePointsAmount", lovePoints}});
    // The history goes along only if the caller names a chapter. The index is optional because 0
    // is a valid one, the first chapter, and could not stand for "none".
    if (chapterIndex) addConversationHistory(parameters, npcId, *chapterIndex, conversationId);
    send(RequestType::EmojiPicked, std::move(parameters));
}

// The amount goes under "pointsAmount" here, while emojiPicked uses "lovePointsAmount" and
// playerLookChosen "lovePoints". The keys are not interchangeable.
void QRSRegularStory::lovePointsAdded(double timestamp, int npcId, int conversationId, int points, bool onADate) {
    send(RequestType::LovePointsAdded,
         inChapter(timestamp, npcId, conversationId, {{"pointsAmount", points}, {"isOnADate", onADate}}));
}

void QRSRegularStory::doubleLoveMeterReward(int npcId, double timestamp) {
    send(RequestType::DoubleLoveMeterReward, {{"NPCId", npcId}, {"timestamp", timestamp}});
}

// Looks

void QRSRegularStory::playerLookChosen(double timestamp, ChangeLookType lookType, int lookId, int lovePoints, int npcId,
                                       int fixedPrice, int currentPrice, int conversationId) {
    send(RequestType::StoryPlayerLookChosen, inChapter(timestamp, npcId, conversationId,
                                                       {{"lookType", lookType},
                                                        {"lookId", lookId},
                                                        {"lovePoints", lovePoints},
                                                        {"FixedPrice", fixedPrice},
                                                        {"currentPrice", currentPrice}}));
}

void QRSRegularStory::playerLookChanged(ChangeLookType lookType, int lookId, int npcId) {
    send(RequestType::StoryPlayerLookChanged, {{"lookType", lookType}, {"lookId", lookId}, {"NPCId", npcId}});
}

// The price goes under "gemsCost", but premiumChoicePurchased calls its own "costGems".
void QRSRegularStory::premiumLookPurchasedInConversation(double timestamp, int npcId, ChangeLookType lookType,
                                                         int lookId, int gemsCost) {
    send(RequestType::StoryPremiumLookPurchased, {{"timestamp", timestamp},
                                                  {"NPCId", npcId},
                                                  {"lookType", lookType},
                                                  {"lookId", lookId},
                                                  {"gemsCost", gemsCost}});
}

void QRSRegularStory::characterOutfitChanged(int npcId, int conversationId, int characterId, int outfitId) {
    send(RequestType::StoryCharacterOutfitChanged,
         {{"NPCId", npcId}, {"conversationId", conversationId}, {"characterId", characterId}, {"outfitId", outfitId}});
}

void QRSRegularStory::characterLookChanged(int npcId, int conversationId, int characterId, const PlayerLook* look) {
    ValueMap parameters{{"NPCId", npcId}, {"conversationId", conversationId}, {"characterId", characterId}};
    // Copies the skins into a map of their own. For a null look the key is missing altogether,
    // while a look without skins sends an empty map, so the two cases stay distinct.
    if (look) parameters["skinIds"] = ValueMap(look->skins.begin(), look->skins.end());
    send(RequestType::StoryCharacterLookChanged, std::move(parameters));
}

// Dates and encounters

void QRSRegularStory::startDate(double timestamp, int npcId, int conversationId) {
    sendWithOpenConversation(RequestType::DateStarted, timestamp, npcId, conversationId);
}

void QRSRegularStory::endDate(double timestamp, int npcId, int conversationId) {
    sendWithOpenConversation(RequestType::DateEnded, timestamp, npcId, conversationId);
}

void QRSRegularStory::startEncounter(double timestamp, int npcId, int conversationId) {
    sendWithOpenConversation(RequestType::EncounterStarted, timestamp, npcId, conversationId);
}

void QRSRegularStory::endEncounter(double timestamp, int npcId, int conversationId) {
    sendWithOpenConversation(RequestType::EncounterEnded, timestamp, npcId, conversationId);
}

// Stamped with the server time at the call, as in emojiPicked. The points are a float here, unlike
// the whole numbers used for love points.
void QRSRegularStory::buyDatePoints(int npcId, int conversationId, float points, int fixedPrice, int price) {
    send(RequestType::DatePointsBought,
         inChapter(QRSTime::currentTimeServer(), npcId, conversationId,
                   {{"pointsAmount", points}, {"FixedPrice", fixedPrice}, {"price", price}}));
}

// The debug menu

void QRSRegularStory::debugLovePointsChanged(int npcId, int points) {
    send(RequestType::DebugLovePointsChanged, {{"NPCId", npcId}, {"pointsAmount", points}});
}

void QRSRegularStory::debugDatePointsChanged(int conversationId, float points) {
    send(RequestType::DebugDatePointsChanged, {{"conversationId", conversationId}, {"pointsAmount", points}});
}
