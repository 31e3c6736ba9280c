#pragma once

#include <set>

class BaseTabbedMenu;

class BaseDatingController;

/// Runs the dating experiences: short stories, each played with an NPC of the player's choice.
class DatingExperiencesController {
public:
    static DatingExperiencesController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();
    void onEnterForeground();
    void onEnterMainMenu();
    void onNPCUnmatched(int npcId);

    bool isFeatureRunning() const;
    bool shouldShowTabNotificator() const;
    bool wasFeatureIntroTutorialSeen() const;
    void showFeatureIntroTutorial(BaseTabbedMenu& menu);

    /// True when the popup that introduces the feature is shown or about to be.
    bool scheduleFeatureIntroPopup();

    BaseDatingController* getDatingMode();
    bool doesAllowNotifications() const;
    bool isNPCInActiveDate(int npcId) const;
    void onSwitchCounterPart(int oldId, int newId);
};
