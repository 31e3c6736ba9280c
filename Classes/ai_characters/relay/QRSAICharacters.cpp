/*
 * Turns the steps in the player's dealings with AI characters into requests to the game server,
 * and passes one kind of answer back. The reporting methods keep no state: they pack the caller's
 * time and ids into a map and hand it to QRSManager. Answers come separately, through the
 * notification that the constructor subscribes to. Of these, only the answer to a chat's start is
 * passed on to AICharactersController, and only while a chat is open.
 */
#include "ai_characters/relay/QRSAICharacters.h"

#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSResponse.h"
#include "ai_characters/characters/AICharactersController.h"

using namespace engine;

namespace {

void send(RequestType type, ValueMap data) {
    QRSManager::get().sendRequest(type, std::move(data));
}

}  // namespace

QRSAICharacters::QRSAICharacters() {
    addObserver(kNotificationQRSResponseReceived, &QRSAICharacters::responseReceived);
}

// The time is a parameter and not read here, so the caller can put the same one in the local state
// and in the report.
void QRSAICharacters::matchCharacter(double timestamp, int aiCharacterId, int batchNumber) {
    send(RequestType::AiCharacterMatched,
         {{"timestamp", timestamp}, {"aiCharacterId", aiCharacterId}, {"batchNumber", batchNumber}});
}

void QRSAICharacters::rematchCharacterAndResetProgess(double timestamp, int aiCharacterId) {
    send(RequestType::AiCharacterRematchedWithReset, {{"timestamp", timestamp}, {"aiCharacterId", aiCharacterId}});
}

// The cost is only reported; this method itself takes no gems.
void QRSAICharacters::rematchCharacterAndKeepProgess(double timestamp, int aiCharacterId, int gemCost) {
    send(RequestType::AiCharacterRematchedWithProgress,
         {{"timestamp", timestamp}, {"aiCharacterId", aiCharacterId}, {"gemCost", gemCost}});
}

void QRSAICharacters::resetCharacterProgress(double timestamp, int aiCharacterId) {
    send(RequestType::AiCharacterProgressReset, {{"timestamp", timestamp}, {"aiCharacterId", aiCharacterId}});
}

void QRSAICharacters::unmatchCharacter(double timestamp, int aiCharacterId) {
    send(RequestType::AiCharacterUnmatched, {{"timestamp", timestamp}, {"aiCharacterId", aiCharacterId}});
}

void QRSAICharacters::switchCharacter(double timestamp, int oldCharacterId, int newCharacterId,
                                      std::string_view placement) {
    // One report covers both halves of the switch, the old character's unmatching and the new
    // one's match or rematch. The placement is copied into a string because a queued request can
    // outlast the text that the view points to.
    send(RequestType::AiCharacterSwitched, {{"timestamp", timestamp},
                                            {"oldCharacterId", oldCharacterId},
                                            {"newCharacterId", newCharacterId},
                                            {"placement", std::string(placement)}});
}

void QRSAICharacters::conversationStarted(double timestamp, int aiCharacterId) {
    // Goes past `send`, because the loading screen waits for the answer to this request.
    QRSManager::get().sendRequestWithoutDelay(RequestType::AiConversationStarted,
                                              {{"timestamp", timestamp}, {"aiCharacterId", aiCharacterId}});
}

void QRSAICharacters::conversationStopped(double timestamp, int aiCharacterId) {
    send(RequestType::AiConversationStopped, {{"timestamp", timestamp}, {"aiCharacterId", aiCharacterId}});
}

void QRSAICharacters::responseReceived(const QRSResponse& response) {
    if (response.getResponseType() != ResponseType::AiConversationStarted) return;
    AICharactersController& controller = AICharactersController::get();
    // A refusal ends the wait on the loading screen as a lost relay would; only an open chat waits for either.
    if (controller.activeNPCState) controller.onStartConversationServerResponse(response.succeeded());
}
