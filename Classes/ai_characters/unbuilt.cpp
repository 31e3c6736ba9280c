// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/characters/AICharactersState.h"
#include "ai_characters/chat/AITextingMenuHeader.h"
#include "ai_characters/offer/AICharactersOfferController.h"

void AICharactersController::importParameters() {}
void AICharactersController::addDLCIds(std::set<int>&) const {}
void AICharactersController::onGameStarted() {}
bool AICharactersController::canChatWithAnyAICharacter() const {
    return false;
}
std::vector<AICharactersNPCState*> AICharactersController::getSortedMatchedNPCStates() const {
    return {};
}
void AICharactersController::startConversation(int) {}
bool AICharactersController::startTutorialIfNecessary() {
    return false;
}
bool AICharactersController::shouldForceOpenAIMatchTab() const {
    return false;
}
void AICharactersController::switchCounterpartConfirmed(const AICharactersProfile&, const AICharactersProfile*,
                                                        std::string_view) {}

const FactoryRegister<AICharactersState> kAICharactersStateRegistration("AICharactersState");
void AICharactersState::listFields(FieldList&) {}

AITextingMenuHeader* AITextingMenuHeader::create(const AICharactersProfile*, engine::Size) {
    return nullptr;
}

BaseOfferController* AICharactersOfferController::create() {
    return nullptr;
}
