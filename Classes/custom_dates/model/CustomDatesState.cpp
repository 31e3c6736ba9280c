/*
 * Keeps the one date that can be in progress, together with the lasting record of finished dates
 * and purchases. createDateState fills the date's fields and creates its story,
 * resetActiveConversationState rebuilds that story from the same fields, and onDateEnd moves the
 * result into the lasting record before clearDate empties the rest. The NPC must be set in
 * activeNPCId before createDateState, which dresses the NPC only if there is one.
 */
#include "custom_dates/model/CustomDatesState.h"

#include "Base/saving/FieldList.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationState.h"
#include "story/dating_common/DateCouple.h"

namespace {

const FactoryRegister<CustomDatesState> registration("CustomDatesState");

}  // namespace

// Ties each member to its name in the saved data, so changing a name cuts the member off from
// values saved under the old one. The two members that can be absent, the story and the NPC, go
// through unlessEmpty.
void CustomDatesState::listFields(FieldList& field) {
    field("startedTimestamp", startedTimestamp);
    field("lovePointsCollected", lovePointsCollected);
    field.unlessEmpty("activeConversationState", activeConversationState);
    field("boughtItems", boughtItems);
    field("boughtChoices", boughtChoices);
    field("datedNPCs", datedNPCs);
    field("notes", notes);
    field("PCOutfitId", PCOutfitId);
    field("PCHairstyleId", PCHairstyleId);
    field.unlessEmpty("activeNPCId", activeNPCId);
    field("activeMood", activeMood);
    field("activeDateId", activeDateId);
    field("NPCOutfitId", NPCOutfitId);
    field("finishedDates", finishedDates);
    field("finishedDatesCount", finishedDatesCount);
    field("unlockedAchievements", unlockedAchievements);
    field("challengeRewardCollected", challengeRewardCollected);
    field("offerPurchaseTimestamp", offerPurchaseTimestamp);
}

void CustomDatesState::createDateState(int conversationId, int pcOutfitId, int pcHairstyleId, std::string mood,
                                       int dateId, int npcOutfitId) {
    if (activeConversationState) return;
    activeConversationState = ConversationState::create(conversationId);
    if (activeNPCId) dressNPCInNewState(*activeConversationState, *activeNPCId, npcOutfitId);
    PCOutfitId = pcOutfitId;
    // Hairstyle 0 means none was chosen: with 0 passed and a player whose hairstyle is 12, 12 is
    // stored.
    PCHairstyleId = pcHairstyleId != 0 ? pcHairstyleId : PlayerState::get().hairstyleProfileId;
    activeMood = std::move(mood);
    activeDateId = dateId;
    NPCOutfitId = npcOutfitId;
}

void CustomDatesState::resetActiveConversationState() {
    if (!activeConversationState) return;
    const int conversationId = activeConversationState->conversationId;
    // The old story has to go first, since createDateState returns at once while one exists. Its
    // conversation id is read beforehand for the same reason.
    activeConversationState = nullptr;
    createDateState(conversationId, PCOutfitId, PCHairstyleId, activeMood, activeDateId, NPCOutfitId);
}

// The date id, mood and NPC are recorded before clearDate wipes them. Finishing date 3 twice with
// the same mood leaves one mood in its set but raises finishedDatesCount by 2.
void CustomDatesState::onDateEnd() {
    finishedDates[activeDateId].insert(activeMood);
    ++finishedDatesCount;
    if (activeNPCId) datedNPCs.insert(*activeNPCId);
    clearDate();
}

void CustomDatesState::clearDate() {
    activeConversationState = nullptr;
    notes.clear();
    PCOutfitId = 0;
    PCHairstyleId = 0;
    activeNPCId.reset();
    activeMood.clear();
    activeDateId = 0;
    NPCOutfitId = 0;
    unlockedAchievements.clear();
}

void CustomDatesState::resetState() {
    challengeRewardCollected = false;
    lovePointsCollected = 0;
    clearDate();
    boughtItems.clear();
    boughtChoices.clear();
    datedNPCs.clear();
    finishedDates.clear();
    finishedDatesCount = 0;
}

void CustomDatesState::onSwitchCounterPart(int oldId, int newId) {
    // Without an active NPC the optional is empty and so differs from any id, which makes this
    // return as well.
    if (activeNPCId != oldId) return;
    activeNPCId = newId;
    if (activeConversationState) activeConversationState->onSwitchCounterPart(oldId, newId);
}

// Looks the date up with find, so asking about an unfinished date adds no empty entry.
bool CustomDatesState::isDateWithMoodFinished(int dateId, const std::string& mood) const {
    const auto found = finishedDates.find(dateId);
    return found != finishedDates.end() && found->second.contains(mood);
}

int CustomDatesState::getActiveConversationId() const {
    return activeConversationState ? activeConversationState->conversationId : -1;
}

int CustomDatesState::getActiveConversationIndex() const {
    return activeConversationState ? 0 : -1;
}

PlayerLook* CustomDatesState::getCharacterLook(int characterId) const {
    return activeConversationState ? activeConversationState->getCharacterLook(characterId) : nullptr;
}
