#pragma once

#include <string>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

enum class AppRatingState { NotAnswered = 0, Rated = 1, Later = 2 };

/// The facts of the player's install: when it began, how often it has started, and how far the first-time flow has
/// come.
class SessionState : public Saved<engine::Ref> {
public:
    static SessionState& get();

    /// Whole days since the first start.
    int getDaysPlayed() const;
    int getDaysPlayed(double serverTime) const;
    bool isAppRated() const { return appRatingState == AppRatingState::Rated; }
    void setFTUECompleted() { FTUECompleted = true; }
    void setFirstMatchHappened() { firstMatchHappened = true; }
    /// Until an install is dated, dates it now, with the running app's version. A saved game that holds a session
    /// dates it as it is read; one without, a new player's, is dated once it has been read.
    void dateTheInstall();

    void listFields(FieldList& field) override;

    /// How many times the game has started.
    int sessionNumAll = 0;
    std::string firstInstallVersion;
    double firstInstallTime = -1;
    /// The version of the app that wrote the saved game.
    std::string lastInstallVersion;

    bool policyAccepted = false;
    bool FTUECompleted = false;
    bool introCutSceneSeen = false;
    bool welcomeBundleCollected = false;
    bool appRatingPopupShouldBeDisplayed = false;
    AppRatingState appRatingState = AppRatingState::NotAnswered;
    bool firstMatchHappened = false;

    /// Not saved: the match screen plays its seasonal particles once per load.
    bool seasonalParticlesPlayed = false;
};
