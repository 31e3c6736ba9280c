// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "ai_characters/chat/AICharactersLoadingMenu.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/chat/AITextingMenuHeader.h"
#include "ai_characters/offer/AICharactersOfferController.h"
#include "ai_characters/profile/AICharactersPlayerProfileMenu.h"

// Null means that there is no menu to show, so a caller has to check the result before using it.
AITextingMenu* AITextingMenu::create(const AICharactersProfile*) {
    return nullptr;
}
// These methods ignore their arguments and keep no state, so they can be called in any order and
// as often as needed.
void AITextingMenu::setInputMode(AITextingResponseType) {}
void AITextingMenu::onFinishLoadingMenu() {}
void AITextingMenu::connectionStatusChanged(bool) {}
void AITextingMenu::handleConnectionStoppedReconnecting() {}
void AITextingMenu::disableTextingInput(AITextingInputDisableReason) {}
void AITextingMenu::enableTextingInput(AITextingInputDisableReason) {}
void AITextingMenu::addHintLowInteractions() {}
void AITextingMenu::addInteractionsOfferBubble(const AICharactersProfile*) {}
void AITextingMenu::displayOldMessages() {}
// Nothing is ever queued here, so nothing can still be waiting. False would tell a caller that
// there are messages left to process.
bool AITextingMenu::areAllAIMessagesProcessed() const {
    return true;
}
void AITextingMenu::playerChoicesReceived() {}

AICharactersLoadingMenu* AICharactersLoadingMenu::create(const AICharactersProfile*) {
    return nullptr;
}

AICharactersPlayerProfileMenu* AICharactersPlayerProfileMenu::create(const AICharactersProfile&) {
    return nullptr;
}

AITextingMenuHeader* AITextingMenuHeader::create(const AICharactersProfile*, engine::Size) {
    return nullptr;
}

// As with the menus above, the result is null and must be checked before it is used.
BaseOfferController* AICharactersOfferController::create() {
    return nullptr;
}
