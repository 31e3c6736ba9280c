#pragma once

class NPCProfile;

/// Queues the banners that slide in over the game.
class InGameNotificationController {
public:
    static InGameNotificationController& get();

    void importParameters();
    void storyNotificationShown();

    void onAspirationMissed(const NPCProfile& npc);
};
