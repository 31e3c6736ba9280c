#pragma once

#include "engine/core/Value.h"

/// Fills the grid of trending NPCs from the server's lists.
class TrendingProfilesController {
public:
    static TrendingProfilesController& get();

    void importParameters();
    void onGameStarted();

    bool isDaysPlayedRequirementMet() const;
    /// Asks the server for the lists; "trendingProfilesReceived" is posted when they have come.
    void requestTrendingProfiles();
    void onServerProfilesReceived(const engine::ValueMap& profiles);

    bool enabled = false;
    /// False only while a request for the lists is unanswered.
    bool profilesReceived = true;
};
