// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AITextingMenuHeader.h"
#include "ai_characters/offer/AICharactersOfferController.h"

void AICharactersController::startConversation(int) {}
void AICharactersController::onStartConversationServerResponse(bool) {}
void AICharactersController::pauseConversation() {}
void AICharactersController::resumeConversation() {}
void AICharactersController::stopConversation() {}
void AICharactersController::forgetConversation(int) {}

AITextingMenuHeader* AITextingMenuHeader::create(const AICharactersProfile*, engine::Size) {
    return nullptr;
}

BaseOfferController* AICharactersOfferController::create() {
    return nullptr;
}
