#pragma once

#include <map>
#include <string>

#include "Base/content/Profile.h"
#include "platform/marketing/AdPlacements.h"

/// One segment of players as the ads see them: how many ads of each kind they may see a day, whether the offer wall
/// and surveys are offered, what a gem video pays and which daily login rewards apply. A value that a record leaves
/// out (a negative cap, a zero reward or factor, an empty list or map) falls back to the parameters' default.
class AdSegmentProfile : public Profile {
public:
    static constexpr int kNoCap = -1;

    explicit AdSegmentProfile(const engine::ValueMap& record);

    std::string name;
    engine::ValueMap requirements;
    int interstitialCap;
    std::map<InterstitialPlacement, int> interstitialPlacementCaps;
    std::map<RewardVideoPlacement, int> rewardVideoPlacementCaps;
    int surveyCap;
    bool offerwallAvailable;
    engine::ValueMap offerWallRequirements;
    engine::ValueMap surveyRequirements;
    int iappVideoReward;
    float intimacyLevelUpRewardMultiplier;
    engine::ValueVector dailyRewards;
    engine::ValueVector weeklyRewards;
};
