#pragma once

#include <set>

#include "Base/saving/Saved.h"

/// What this device has shown of the bonus scenes.
class BonusScenesUIState : public Saved<> {
public:
    static BonusScenesUIState& get();

    void addPendingAnnouncements(int npcId);
    void removePendingAnnouncements(int npcId);

    void listFields(FieldList& field) override;

    bool oldUserBonusScenePopupShown = false;
    /// Until the player has opened one, every NPC's tab wears a dot.
    bool bonusScenesTabSeen = false;
    std::set<int> pendingBonusScenePopupNPCIds;
    std::set<int> pendingBonusSceneTabNotificatorNPCIds;
};
