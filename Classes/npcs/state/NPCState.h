#pragma once

#include "engine/core/Ref.h"

/// The player's relationship with one NPC: where the story stands and what has been earned.
class NPCState : public engine::Ref {
public:
    /// The state of a matched NPC, or null. With `includeUnmatched`, that of a former match too.
    static NPCState* get(int npcId, bool includeUnmatched = false);

    int getNPCId() const;
    int getConversationId() const;
    int getConversationIndex() const;
    int getIntimacyLevelIndex() const;
};
