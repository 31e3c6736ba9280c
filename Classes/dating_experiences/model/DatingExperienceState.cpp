/*
 * Holds one experience's progress through its playthroughs. Choices are set first, then
 * createConversationState opens a chapter with them, onDatingExperienceConversationEnd counts it
 * as completed, and reset clears the playthrough so that startNewDatingExperience can set new
 * choices. Chapter indexes are looked up in the experience's profile rather than stored.
 */
#include "dating_experiences/model/DatingExperienceState.h"

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "avatar/looks/PlayerLook.h"
#include "dating_experiences/model/DatingExperienceProfile.h"
#include "engine/core/Ref.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationState.h"
#include "story/dating_common/DateCouple.h"

using namespace engine;

namespace {

const FactoryRegister<DatingExperienceState> registration("DatingExperienceState");

}  // namespace

// The caller must have the state retained, for instance through addDatingExperienceState, before
// the autorelease pool lets go of it.
DatingExperienceState* DatingExperienceState::create(const Choices& choices) {
    auto* state = new DatingExperienceState();
    state->setChoices(choices);
    state->autorelease();
    return state;
}

// Sets the choices and nothing else. Notes and the completed count are cleared by reset, which
// must come first, or the new playthrough would go on from the old one.
void DatingExperienceState::startNewDatingExperience(const Choices& choices) {
    setChoices(choices);
}

void DatingExperienceState::setChoices(const Choices& choices) {
    datingExperienceId = choices.experienceId;
    chosenNPCId = choices.npcId;
    chosenPCOutfitId = choices.playerOutfitId;
    // The player's hairstyle is looked up now and stored, so changing it later does not alter this
    // playthrough. The outfit ids are stored as given, 0 included.
    chosenPCHairstyleId =
        choices.playerHairstyleId != 0 ? choices.playerHairstyleId : PlayerState::get().hairstyleProfileId;
    chosenNPCOutfitId = choices.npcOutfitId;
}

// Replaces any active chapter, and its progress with it. The choices must already be set, since
// the NPC is dressed from them here.
void DatingExperienceState::createConversationState(int conversationId) {
    activeConversationState = ConversationState::create(conversationId);
    dressNPCInNewState(*activeConversationState, chosenNPCId, chosenNPCOutfitId);
}

void DatingExperienceState::removeActiveConversationState() {
    activeConversationState = nullptr;
}

int DatingExperienceState::getActiveConversationId() const {
    return activeConversationState ? activeConversationState->conversationId : -1;
}

int DatingExperienceState::getActiveConversationIndex() const {
    return activeConversationState ? getConversationIndexForId(datingExperienceId, getActiveConversationId()) : -1;
}

// Also gives -1 when the experience has no profile, so callers must check before using the result
// as an index.
int DatingExperienceState::getConversationIndexForId(int experienceId, int conversationId) {
    const auto* experience = GameProfile::get().getProfile(experienceId, tables::kDatingExperiences);
    if (!experience) return -1;
    for (std::size_t index = 0; index < experience->conversations.size(); ++index) {
        if (experience->conversations[index].conversationId == conversationId) return static_cast<int>(index);
    }
    return -1;
}

PlayerLook* DatingExperienceState::getCharacterLook(int characterId) const {
    if (!activeConversationState) return nullptr;
    const auto found = activeConversationState->characterLooks.find(characterId);
    return found == activeConversationState->characterLooks.end() ? nullptr : found->second.get();
}

// Must be called once per chapter, as each call counts. After the first chapter the count is 1,
// the index of the second; with lastUnlockedConversationIndex still 0, that one has to wait. The
// active chapter is not removed here.
void DatingExperienceState::onDatingExperienceConversationEnd(double time) {
    lastInteractionTimestamp = time;
    ++completedConversationCount;
}

// lastUnlockedConversationIndex is kept, so chapters unlocked before do not wait again. If it is
// 2, the count can climb from 0 to 2 without a wait, and only at 3 is it above the index.
void DatingExperienceState::reset() {
    completedConversationCount = 0;
    chosenNPCId = chosenPCOutfitId = chosenPCHairstyleId = chosenNPCOutfitId = 0;
    activeConversationState = nullptr;
    notes.clear();
    ++playthroughNumber;
}

void DatingExperienceState::listFields(FieldList& field) {
    field("datingExperienceId", datingExperienceId);
    field("chosenNPCId", chosenNPCId);
    field("chosenPCOutfitId", chosenPCOutfitId);
    field("chosenPCHairstyleId", chosenPCHairstyleId);
    field("chosenNPCOutfitId", chosenNPCOutfitId);
    // Null between chapters, and then left out.
    field.unlessEmpty("activeConversationState", activeConversationState);
    field("notes", notes);
    field("boughtChoices", boughtChoices);
    field("accomplishedMilestones", accomplishedMilestones);
    field("lastInteractionTimestamp", lastInteractionTimestamp);
    field("lastUnlockedConversationIndex", lastUnlockedConversationIndex);
    field("completedConversationCount", completedConversationCount);
    field("rewardCollected", rewardCollected);
    field("playthroughNumber", playthroughNumber);
}
