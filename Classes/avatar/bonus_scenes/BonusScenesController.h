#pragma once

class NPCProfile;

/// Unlocks an NPC's bonus scenes as the relationship grows.
class BonusScenesController {
public:
    static BonusScenesController& get();

    void onGameStarted();
    void showOldUsersInformativePopup();
    void removeConversations(const NPCProfile& npc);
};
