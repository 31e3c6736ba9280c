#pragma once

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// When the player last played the memory game, and with what result.
class MemoryGameState : public Saved<engine::Ref> {
public:
    static MemoryGameState& get();

    void listFields(FieldList& field) override;
};
