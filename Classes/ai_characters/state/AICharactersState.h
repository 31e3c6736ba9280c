#pragma once

#include <map>
#include <optional>
#include <string>

#include "Base/saving/Saved.h"
#include "ai_characters/state/AICharactersNPCState.h"
#include "ai_characters/state/AITextingResponseType.h"

/// The AI characters that the player has matched with and unmatched from, the interactions left, and what the player
/// told the characters about themselves. A character is in at most one of the two maps. A move from one map to the
/// other does nothing when the character is not in the first, and keeps the state already in the second, if any.
class AICharactersState : public Saved<> {
public:
    static AICharactersState& get();

    AICharactersNPCState* getMatchedNPCState(int characterId);
    const AICharactersNPCState* getMatchedNPCState(int characterId) const;
    AICharactersNPCState* getUnmatchedNPCState(int characterId);
    const AICharactersNPCState* getUnmatchedNPCState(int characterId) const;

    /// The matched state, made if need be, touched at `time`.
    AICharactersNPCState& createNPCState(int characterId, double time);
    void resetMatchedCharacterProgress(int characterId, double time);
    void rematchCharacterAndResetProgress(int characterId, double time);
    void rematchCharacterAndKeepProgress(int characterId, double time);
    void unmatchCharacter(int characterId, double time);
    /// Unmatches the old one; the new one comes back with its progress, or starts afresh.
    void switchCharacter(int oldCharacterId, int newCharacterId, double time);

    /// Sets the given keys and leaves the others.
    void partiallySavePlayerProfileFields(const std::map<std::string, std::string>& fields);
    const std::string* getPlayerProfileField(const std::string& key) const;

    void listFields(FieldList& field) override;

    std::map<int, AICharactersNPCState> matchedNPCStates;
    std::map<int, AICharactersNPCState> unmatchedNPCStates;
    /// Can go below 0.
    int remainingInteractionsCount = 0;
    int totalInteractionsCount = 0;
    std::map<std::string, std::string> playerProfileFields;
    /// None until the player has chosen.
    std::optional<AITextingResponseType> textingResponseType;

private:
    /// Moves the state into the matched map, or drops it when the character is matched already.
    AICharactersNPCState* moveToMatched(int characterId);
};
