// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationProfile.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/ConversationItem.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/ConversationMenuHeader.h"

void ConversationProfile::fillRequiredItems(std::set<int>&) const {}

ConversationMenu* ConversationMenu::get() {
    return nullptr;
}

ConversationMenuHeader* ConversationMenuHeader::create(engine::Size) {
    return nullptr;
}

Model* ConversationItem::getModel() const {
    return nullptr;
}

StoryEngine* StoryEngine::get() {
    return nullptr;
}
StoryInstructionProfile* StoryEngine::getNextInstructionProfile() const {
    return nullptr;
}

void StoryReadingController::pauseStory(bool, bool) {}
void StoryReadingController::resumeStory() {}
void StoryReadingController::exitLoading() {}
void StoryReadingController::exitToMainMenu() {}
void StoryReadingController::onExitConversationEnd() {}
void StoryReadingController::refreshState() {}
PlayerLook* StoryReadingController::getPlayerLookForConversation() const {
    return PlayerState::get().currentPlayerLook->copy();
}
PlayerLook* StoryReadingController::getCharacterLook(const CharacterProfile& character) const {
    return character.getLook();
}

NPCState* RegularDatingController::getActiveNPCState() const {
    return nullptr;
}
