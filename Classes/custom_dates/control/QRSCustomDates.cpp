/*
 * Turns what happens in a custom date into server requests, each a request type plus a ValueMap of
 * named values that goes to QRSManager through the local send. Simple maps are written out in the
 * call, while story and look reports get theirs from payload helpers, to which custom-date keys
 * may be added. Nothing is stored here between calls. Only customDateEntered reads shared state,
 * from CustomDatesState; the other reports depend on nothing but their arguments.
 */
#include "custom_dates/control/QRSCustomDates.h"

#include "Base/server/QRSManager.h"
#include "avatar/looks/ChangeLookType.h"
#include "custom_dates/model/CustomDatesState.h"
#include "story/dating_common/DateCouple.h"
#include "story/dating_common/DatePayloads.h"

using namespace engine;

namespace {

// The map is taken by value and moved on, so a caller can write it as a braced list or move in one
// it has built.
void send(RequestType type, ValueMap data) {
    QRSManager::get().sendRequest(type, std::move(data));
}

}  // namespace

void QRSCustomDates::customDateFeatureStarted(double time) {
    send(RequestType::CustomDateFeatureStarted, {{"timestamp", time}});
}

void QRSCustomDates::achievementUnlocked(double time, int achievementId) {
    send(RequestType::CustomDateAchievementUnlocked, {{"timestamp", time}, {"achievementId", achievementId}});
}

void QRSCustomDates::challengeRewardCollected(double time) {
    send(RequestType::CustomDateChallengeRewardCollected, {{"timestamp", time}});
}

void QRSCustomDates::npcSelected(int npcId) {
    send(RequestType::CustomDateNpcSelected, {{"npcId", npcId}});
}

// The looks, date id and mood are read from CustomDatesState at the moment of the call, so
// createDateState must have run first and the date must not have been cleared yet; after clearDate
// this would report zeros and an empty mood. A date created with hairstyle 0 is reported with the
// player's own hairstyle id, because createDateState has already put that in its place.
void QRSCustomDates::customDateEntered(double time, const ConversationState& state, int loadingDuration) {
    const CustomDatesState& date = CustomDatesState::get();
    ValueMap data = dateEnteredPayload(
        time, state,
        {.npcOutfitId = date.NPCOutfitId, .playerOutfitId = date.PCOutfitId, .playerHairstyleId = date.PCHairstyleId},
        loadingDuration);
    // The payload helper isn't passed the date id or the mood, so both are set on its result
    // before sending.
    data["dateId"] = date.activeDateId;
    data["mood"] = date.activeMood;
    send(RequestType::CustomDateEntered, std::move(data));
}

void QRSCustomDates::customDatePaused(double time, int npcId, const ConversationState& state, int dateId) {
    ValueMap data = datePausedPayload(time, npcId, state);
    data["dateId"] = dateId;
    send(RequestType::CustomDatePaused, std::move(data));
}

// All ids come in as arguments, so the report doesn't depend on whether onDateEnd has already
// wiped them from the state.
void QRSCustomDates::finishCustomDate(double time, int npcId, int conversationId, int dateId) {
    send(RequestType::CustomDateFinished,
         {{"timestamp", time}, {"NPCId", npcId}, {"conversationId", conversationId}, {"dateId", dateId}});
}

void QRSCustomDates::resetCustomDateConversation() {
    send(RequestType::CustomDateConversationReset, {});
}

// Both views are copied into strings that the map owns, so the caller's text need not outlive the
// call.
void QRSCustomDates::makeNote(std::string_view key, std::string_view value) {
    send(RequestType::CustomDateNoteMade, {{"key", std::string(key)}, {"value", std::string(value)}});
}

void QRSCustomDates::choiceMade(double time, const MadeChoice& choice, int conversationId, int npcId) {
    send(RequestType::CustomDateChoiceMade, dateChoicePayload(time, choice, conversationId, npcId));
}

void QRSCustomDates::premiumChoicePurchased(double time, int fixedPrice, int costGems, std::string_view choiceId,
                                            int choiceUid, int npcId) {
    send(RequestType::CustomDatePremiumChoicePurchased, {{"timestamp", time},
                                                         {"NPCId", npcId},
                                                         {"FixedPrice", fixedPrice},
                                                         {"costGems", costGems},
                                                         {"choiceId", std::string(choiceId)},
                                                         {"choiceUid", choiceUid}});
}

// The look type travels as the enum's number, here and in playerLookChanged, so renumbering
// ChangeLookType would change what the server receives.
void QRSCustomDates::premiumLookPurchased(double time, bool isNPC, ChangeLookType type, int lookId, int gemsCost,
                                          int npcId) {
    send(RequestType::CustomDatePremiumLookPurchased, {{"timestamp", time},
                                                       {"NPCId", npcId},
                                                       {"isNPC", isNPC},
                                                       {"lookType", static_cast<int>(type)},
                                                       {"lookId", lookId},
                                                       {"gemsCost", gemsCost}});
}

void QRSCustomDates::playerLookChanged(ChangeLookType type, int lookId) {
    send(RequestType::CustomDatePlayerLookChanged, {{"lookType", static_cast<int>(type)}, {"lookId", lookId}});
}

void QRSCustomDates::playerLookChosen(double time, const ChosenLook& look, int conversationId, int npcId) {
    send(RequestType::CustomDatePlayerLookChosen, dateLookChosenPayload(time, look, conversationId, npcId));
}

void QRSCustomDates::characterOutfitChanged(int conversationId, int characterId, int outfitId) {
    send(RequestType::CustomDateCharacterOutfitChanged,
         dateCharacterOutfitPayload(conversationId, characterId, outfitId));
}

void QRSCustomDates::characterLookChanged(int conversationId, int characterId, const PlayerLook* look) {
    send(RequestType::CustomDateCharacterLookChanged, dateCharacterLookPayload(conversationId, characterId, look));
}
