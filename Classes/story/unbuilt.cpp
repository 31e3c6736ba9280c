// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/conversation/StoryStateMaps.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/ConversationItem.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/ConversationMenuHeader.h"

ConversationProfile::ConversationProfile(const engine::ValueMap& record)
    : LocalizedProfile(record),
      dateId(intForKey(record, "dateId", -1)),
      startDelayMinutes(floatForKey(record, "startDelayMinutes")) {}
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
int RegularDatingController::getReadingNPCId() const {
    return -1;
}
void RegularDatingController::removeConversation(int) {}
std::string RegularDatingController::expandNotes(std::string text, const NPCState&) const {
    return text;
}
int StoryReadingController::getReadingConversationIndex() const {
    return -1;
}

void ConversationController::NPCInteracted(NPCState& npc, double time) {
    npc.lastInteractTimestamp = time;
}
ConversationState* ConversationController::getCurrentConversationState() const {
    return nullptr;
}
LocalizedText ConversationProfile::getGreetingsMessage() const {
    return {};
}
PlayerLook* ConversationState::getCharacterLook(int) const {
    return nullptr;
}
void ConversationState::listFields(FieldList&) {}

engine::ValueVector vec2ToValueVector(engine::Vec2) {
    return {};
}
engine::ValueMap fillIdToIndexDict(const std::map<int, int>&) {
    return {};
}
engine::ValueMap fillConversationStateDict(const ConversationState&) {
    return {};
}
