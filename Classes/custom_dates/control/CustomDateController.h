#pragma once

#include <set>

class BaseDatingController;

/// Runs the custom-date event, in which the player picks an NPC, a place, a mood and the outfits.
class CustomDateController {
public:
    static CustomDateController& get();

    void importParameters();
    void onNPCUnmatched(int npcId);
    void addDLCIds(std::set<int>& ids) const;
    void onEnterForeground();
    void onMainMenuEnter();

    bool shouldShowNotificator() const;

    bool isActive() const;
    /// The intimacy level from which an NPC can be asked on a custom date.
    int getStatusLevelThreshold() const;

    BaseDatingController* getDatingMode();
    bool doesAllowNotifications() const;
    bool isNPCInActiveDate(int npcId) const;
    void onSwitchCounterPart(int oldId, int newId);
    void onLovePointsCollected(int points);
};
