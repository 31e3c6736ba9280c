#pragma once

#include "Base/saving/Saved.h"

class AICharactersNPCState;

/// The AI characters that the player has matched with, and the interactions left.
class AICharactersState : public Saved<> {
public:
    static AICharactersState& get();

    void listFields(FieldList& field) override;

    AICharactersNPCState* getMatchedNPCState(int characterId) const;
};
