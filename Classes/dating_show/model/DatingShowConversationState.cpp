/*
 * Looks up the love points one contestant earned in a chapter and names the fields saved with that
 * chapter's record.
 */
#include "dating_show/model/DatingShowConversationState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<DatingShowConversationState> registration("DatingShowConversationState");

}  // namespace

// Uses find because operator[] would add an entry for a contestant without points and cannot be
// called in a const method; such a contestant counts as 0.
int DatingShowConversationState::getLovePointsForNPCId(int characterId) const {
    const auto found = lovePointsForNPCId.find(characterId);
    return found == lovePointsForNPCId.end() ? 0 : found->second;
}

void DatingShowConversationState::listFields(FieldList& field) {
    field("notes", notes);
    field("lovePointsForNPCId", lovePointsForNPCId);
    field("wearingPlayerOutfitId", wearingPlayerOutfitId);
    field("wearingPlayerHairstyleId", wearingPlayerHairstyleId);
    field("chosenPlayerOutfitId", chosenPlayerOutfitId);
    field("chosenPlayerHairstyleId", chosenPlayerHairstyleId);
    field("eliminatedNPCIds", eliminatedNPCIds);
    field("finalChoiceNPCId", finalChoiceNPCId);
    field("bonusSceneUnlocked", bonusSceneUnlocked);
    field("conversationId", conversationId);
}
