#pragma once

#include <functional>

#include "avatar/bonus_scenes/BonusSceneStatus.h"

class BonusSceneCard;
class NPCProfile;
class NPCState;
struct BonusSceneParameters;

/// Announces and starts an NPC's bonus scenes, which unlock as the relationship grows.
class BonusScenesController {
public:
    static BonusScenesController& get();

    void onGameStarted();
    bool isEnabled() const { return enabled_; }

    /// Announces a scene that the story being read has unlocked, and says whether there was one. `goLater` runs
    /// unless the player goes to the scene at once.
    bool tryToShowBonusScenePopup(std::function<void()> goLater);
    void showOldUsersInformativePopup();

    /// Leaves whatever is on screen for the NPC's bonus scenes.
    void openBonusScenesTab(const NPCProfile& npc);
    void startBonusScene(int bonusSceneId, int npcId);
    BonusSceneCard* createBonusSceneCard(const BonusSceneParameters& scene, int npcId, int index) const;
    BonusSceneStatus getBonusSceneStatus(const BonusSceneParameters& scene, const NPCState* state) const;
    /// Forgets the scenes that were begun, and what was still to be announced.
    void removeConversations(const NPCProfile& npc);

private:
    bool enabled_ = false;
};
