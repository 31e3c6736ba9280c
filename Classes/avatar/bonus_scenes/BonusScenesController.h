#pragma once

/// Unlocks an NPC's bonus scenes as the relationship grows.
class BonusScenesController {
public:
    static BonusScenesController& get();

    void onGameStarted();
    void showOldUsersInformativePopup();
};
