/*
 * Remembers what this device has shown and, per experience, the choices of a playthrough still
 * being set up. addOrReplaceDateCreationState opens such a creation; the getters and setters then
 * work on it through getDateCreationState and do nothing, or return nothing, when there is none.
 * Pointers to members let one get and one set serve all the choices.
 */
#include "dating_experiences/model/DatingExperienceUIState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<DatingExperienceUIState> registration("DatingExperienceUIState");
const FactoryRegister<DatingExperienceCreationUIState> creationRegistration("DatingExperienceCreationUIState");

}  // namespace

void DatingExperienceCreationUIState::listFields(FieldList& field) {
    // Choices not yet made are left out, which keeps them apart from a chosen 0, a value that
    // DatingExperienceState::Choices gives a meaning for hairstyles and NPC outfits.
    field.unlessEmpty("chosenNPCId", chosenNPCId);
    field.unlessEmpty("chosenPlayerOutfitId", chosenPlayerOutfitId);
    field.unlessEmpty("chosenPlayerHairstyleId", chosenPlayerHairstyleId);
    field.unlessEmpty("chosenNPCOutfitId", chosenNPCOutfitId);
    field.unlessEmpty("chosenConversationId", chosenConversationId);
    field("lastInteractionTimestamp", lastInteractionTimestamp);
}

// Assigning an empty state drops all earlier choices for the experience and puts its timestamp
// back to 0.
DatingExperienceCreationUIState& DatingExperienceUIState::addOrReplaceDateCreationState(int experienceId) {
    return dateCreationStates[experienceId] = {};
}

DatingExperienceCreationUIState* DatingExperienceUIState::getDateCreationState(int experienceId) {
    const auto found = dateCreationStates.find(experienceId);
    return found == dateCreationStates.end() ? nullptr : &found->second;
}

const DatingExperienceCreationUIState* DatingExperienceUIState::getDateCreationState(int experienceId) const {
    const auto found = dateCreationStates.find(experienceId);
    return found == dateCreationStates.end() ? nullptr : &found->second;
}

// Empty both when no creation exists and when this choice is still missing; getDateCreationState
// tells the two apart.
std::optional<int> DatingExperienceUIState::get(int experienceId, std::optional<int> Choice::*member) const {
    const Choice* creation = getDateCreationState(experienceId);
    return creation ? creation->*member : std::nullopt;
}

// Does not open a creation by itself: without an earlier addOrReplaceDateCreationState the id is
// dropped silently.
void DatingExperienceUIState::set(int experienceId, std::optional<int> Choice::*member, int id) {
    if (Choice* creation = getDateCreationState(experienceId)) creation->*member = id;
}

// Empty only without a creation. One that was opened but never given a time yields 0.
std::optional<double> DatingExperienceUIState::getLastInteractionTimestamp(int experienceId) const {
    const Choice* creation = getDateCreationState(experienceId);
    return creation ? std::optional(creation->lastInteractionTimestamp) : std::nullopt;
}

void DatingExperienceUIState::setLastInteractionTimestamp(int experienceId, double time) {
    if (Choice* creation = getDateCreationState(experienceId)) creation->lastInteractionTimestamp = time;
}

void DatingExperienceUIState::listFields(FieldList& field) {
    field("featureIntroPopupShown", featureIntroPopupShown);
    field("featureIntroTutorialSeen", featureIntroTutorialSeen);
    field("newConversationsSeen", newConversationsSeen);
    field("dateCreationStates", dateCreationStates);
    field("newlyUnlockedPostcards", newlyUnlockedPostcards);
}
