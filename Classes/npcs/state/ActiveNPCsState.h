#pragma once

#include <set>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The NPCs that the player has matched with, now or before.
class ActiveNPCsState : public Saved<engine::Ref> {
public:
    static ActiveNPCsState& get();

    bool isNPCMatched(int npcId) const;
    /// Whether the NPC was matched once and has been unmatched since.
    bool wasNPCMatched(int npcId) const;
    bool wasNPCEverMatched(int npcId) const;
    void addDLCIds(std::set<int>& ids) const;

    void listFields(FieldList& field) override;
};
