/*
 * Holds the player's AI characters in two maps by character id, one for matched and one for
 * unmatched. Unmatching and rematching move the whole state from one map to the other, so progress
 * survives unless a reset is asked for. The caller supplies the times, which land in the moved or
 * created state. Profile fields are kept apart from the characters and merged key by key.
 */
#include "ai_characters/state/AICharactersState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<AICharactersState> registration("AICharactersState");

// One template serves the const and non-const getters, as `auto*` takes its constness from the
// map. The pointer leads into the map, so it must not be used after the entry is erased by a move
// to the other map.
template <class Map>
auto* find(Map& states, int characterId) {
    auto found = states.find(characterId);
    return found == states.end() ? nullptr : &found->second;
}

}  // namespace

AICharactersNPCState* AICharactersState::getMatchedNPCState(int characterId) {
    return find(matchedNPCStates, characterId);
}

const AICharactersNPCState* AICharactersState::getMatchedNPCState(int characterId) const {
    return find(matchedNPCStates, characterId);
}

AICharactersNPCState* AICharactersState::getUnmatchedNPCState(int characterId) {
    return find(unmatchedNPCStates, characterId);
}

const AICharactersNPCState* AICharactersState::getUnmatchedNPCState(int characterId) const {
    return find(unmatchedNPCStates, characterId);
}

AICharactersNPCState& AICharactersState::createNPCState(int characterId, double time) {
    // The first id is the key, the second the constructor's argument. A character already matched
    // keeps its state, and only its time changes.
    auto [state, made] = matchedNPCStates.try_emplace(characterId, characterId);
    state->second.lastInteractionTimestamp = time;
    return state->second;
}

void AICharactersState::resetMatchedCharacterProgress(int characterId, double time) {
    if (AICharactersNPCState* state = getMatchedNPCState(characterId)) state->resetProgress(time);
}

AICharactersNPCState* AICharactersState::moveToMatched(int characterId) {
    auto unmatched = unmatchedNPCStates.find(characterId);
    if (unmatched == unmatchedNPCStates.end()) return nullptr;
    // If the character is already matched, try_emplace leaves that state alone; the unmatched one
    // is still erased, and null tells the caller that nothing was moved.
    auto [state, moved] = matchedNPCStates.try_emplace(characterId, std::move(unmatched->second));
    unmatchedNPCStates.erase(unmatched);
    return moved ? &state->second : nullptr;
}

void AICharactersState::rematchCharacterAndResetProgress(int characterId, double time) {
    // The reset is done before the move, on the unmatched entry, so a state that is already
    // matched is not wiped.
    if (AICharactersNPCState* unmatched = getUnmatchedNPCState(characterId)) unmatched->resetProgress(time);
    moveToMatched(characterId);
}

void AICharactersState::rematchCharacterAndKeepProgress(int characterId, double time) {
    if (AICharactersNPCState* state = moveToMatched(characterId)) state->lastInteractionTimestamp = time;
}

// Does nothing for a character that is not matched. The time of unmatching is written only if the
// state really moved.
void AICharactersState::unmatchCharacter(int characterId, double time) {
    auto matched = matchedNPCStates.find(characterId);
    if (matched == matchedNPCStates.end()) return;
    auto [state, moved] = unmatchedNPCStates.try_emplace(characterId, std::move(matched->second));
    matchedNPCStates.erase(matched);
    if (moved) state->second.lastInteractionTimestamp = time;
}

// Switching from 3 to 8 puts 3 among the unmatched. If 8 was there with 12 finished exchanges, it
// comes back with all 12; otherwise it starts at 0.
void AICharactersState::switchCharacter(int oldCharacterId, int newCharacterId, double time) {
    unmatchCharacter(oldCharacterId, time);
    if (getUnmatchedNPCState(newCharacterId)) {
        rematchCharacterAndKeepProgress(newCharacterId, time);
    } else {
        createNPCState(newCharacterId, time);
    }
}

// Fields not named in the update keep their value. An empty value is stored like any other and
// does not remove the key.
void AICharactersState::partiallySavePlayerProfileFields(const std::map<std::string, std::string>& fields) {
    for (const auto& [key, value] : fields) playerProfileFields[key] = value;
}

// Null means the field was never saved, which differs from a field saved as an empty string.
const std::string* AICharactersState::getPlayerProfileField(const std::string& key) const {
    auto found = playerProfileFields.find(key);
    return found == playerProfileFields.end() ? nullptr : &found->second;
}

// The unmatched map is saved as well, so that a later rematch can still bring the progress back.
void AICharactersState::listFields(FieldList& field) {
    field("matchedNPCStates", matchedNPCStates);
    field("unmatchedNPCStates", unmatchedNPCStates);
    field("remainingInteractionsCount", remainingInteractionsCount);
    field("totalInteractionsCount", totalInteractionsCount);
    field("playerProfileFields", playerProfileFields);
    field.unlessEmpty("textingResponseType", textingResponseType);
}
