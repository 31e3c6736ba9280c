/*
 * Keeps what was announced about bonus scenes and what is pending. Both sets are filled together,
 * but the popup takes an NPC out of its own set only, so they can differ.
 */
#include "avatar/bonus_scenes/BonusScenesUIState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<BonusScenesUIState> registration("BonusScenesUIState");

}  // namespace

void BonusScenesUIState::addPendingAnnouncements(int npcId) {
    pendingBonusScenePopupNPCIds.insert(npcId);
    pendingBonusSceneTabNotificatorNPCIds.insert(npcId);
}

void BonusScenesUIState::removePendingAnnouncements(int npcId) {
    pendingBonusScenePopupNPCIds.erase(npcId);
    pendingBonusSceneTabNotificatorNPCIds.erase(npcId);
}

void BonusScenesUIState::listFields(FieldList& field) {
    // Saved values are found by these names, so renaming one loses its value.
    field("oldUserBonusScenePopupShown", oldUserBonusScenePopupShown);
    field("bonusScenesTabSeen", bonusScenesTabSeen);
    field("pendingBonusScenePopupNPCIds", pendingBonusScenePopupNPCIds);
    field("pendingBonusSceneTabNotificatorNPCIds", pendingBonusSceneTabNotificatorNPCIds);
}
