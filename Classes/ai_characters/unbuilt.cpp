// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/saving/FieldList.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/characters/AICharactersState.h"
#include "ai_characters/chat/AITextingMenuHeader.h"
#include "ai_characters/matching/AICharactersMatchMenu.h"
#include "ai_characters/matching/AIDeselectedTabBarIcon.h"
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
void AICharactersController::unmatchCharacter(int) {}
void AICharactersController::resetCharacterProgress(const AICharactersProfile&) {}
bool AICharactersController::shouldShowSwitchCounterpartsButton(int) const {
    return false;
}
void AICharactersController::switchCounterpartsButtonClicked(const AICharactersProfile&) {}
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

bool AICharactersController::hasAnyMatchableCharacter() const {
    return false;
}

bool AICharactersController::canMatchCharacter(const AICharactersProfile&) const {
    return false;
}

bool AICharactersController::isCharacterMatched(int) const {
    return false;
}

std::optional<int> AICharactersController::getMatchedCounterpartId(int) const {
    return std::nullopt;
}

void AICharactersController::tryToMatchCharacter(const AICharactersProfile&, bool&, bool&) {}

bool AICharactersController::determineIfTabBarIconShouldAnimate() const {
    return false;
}

bool AICharactersController::shouldShowTutorial() const {
    return false;
}

void AICharactersController::showTutorialMenu(BaseTabbedMenu&) {}

AICharactersNPCState* AICharactersState::getMatchedNPCState(int) const {
    return nullptr;
}

AICharactersMatchMenu* AICharactersMatchMenu::create(bool) {
    return nullptr;
}

AIDeselectedTabBarIcon* AIDeselectedTabBarIcon::create(std::string_view) {
    return nullptr;
}
void AIDeselectedTabBarIcon::updateAnimation(bool, bool) {}

void AICharactersController::pauseConversation() {}

void AICharactersController::resumeConversation() {}

void AICharactersController::stopConversation() {}
