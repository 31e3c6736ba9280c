#pragma once

#include <set>

/// Runs the dating experiences: short stories, each played with an NPC of the player's choice.
class DatingExperiencesController {
public:
    static DatingExperiencesController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();
    void onEnterForeground();
    void onEnterMainMenu();

    /// True when the popup that introduces the feature is shown or about to be.
    bool scheduleFeatureIntroPopup();
};
