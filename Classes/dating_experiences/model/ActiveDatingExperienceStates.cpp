/*
 * Keeps one state per experience in a map by experience id, next to the bought looks and the
 * collected postcards, and lists all three for saving. Lookups hand out plain pointers while the
 * map holds the states.
 */
#include "dating_experiences/model/ActiveDatingExperienceStates.h"

#include <algorithm>

#include "Base/saving/FieldList.h"
#include "dating_experiences/model/DatingExperienceState.h"

namespace {

const FactoryRegister<ActiveDatingExperienceStates> registration("ActiveDatingExperienceStates");

}  // namespace

// Defined here because the header only declares DatingExperienceState, and the map's pointers need
// the full type.
ActiveDatingExperienceStates::ActiveDatingExperienceStates() = default;
ActiveDatingExperienceStates::~ActiveDatingExperienceStates() = default;

DatingExperienceState* ActiveDatingExperienceStates::getDatingExperienceState(int experienceId) const {
    const auto found = datingExperienceStates.find(experienceId);
    return found == datingExperienceStates.end() ? nullptr : found->second.get();
}

void ActiveDatingExperienceStates::addDatingExperienceState(DatingExperienceState& state) {
    // The key is read from the state, so its experience id must be set first, as
    // DatingExperienceState::create does.
    datingExperienceStates[state.datingExperienceId] = &state;
}

void ActiveDatingExperienceStates::resetConversationStateForExperience(int experienceId) {
    DatingExperienceState* state = getDatingExperienceState(experienceId);
    // Without an active chapter there is nothing to begin anew.
    if (state && state->getActiveConversationId() >= 0)
        state->createConversationState(state->getActiveConversationId());
}

// A postcard already present keeps its place: with 7, 3 stored, adding 3 changes nothing and
// adding 5 gives 5, 7, 3.
void ActiveDatingExperienceStates::addCollectedPostcardBackground(int postcardId) {
    if (std::ranges::find(collectedPostcardBackgrounds, postcardId) == collectedPostcardBackgrounds.end())
        collectedPostcardBackgrounds.push_front(postcardId);
}

void ActiveDatingExperienceStates::listFields(FieldList& field) {
    field("boughtItems", boughtItems);
    field("datingExperienceStates", datingExperienceStates);
    field("collectedPostcardBackgrounds", collectedPostcardBackgrounds);
}
