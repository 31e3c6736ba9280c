#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

enum class InterstitialPlacement;
enum class RewardVideoPlacement;

/// Reports ads, attribution and campaigns to the game server, which keeps the marketing part of the saved game from
/// these requests. It reads no reply. Times are server seconds.
class QRSMarketing : public engine::Ref {
public:
    static QRSMarketing& get();

    void attributionDataUpdated(const std::string& adSegment, double time);
    void rewardedVideoStarted(RewardVideoPlacement placement, double time);
    void rewardedVideoWatched(double time);
    void uncollectedVideoRewardsChecked(double time);
    void interstitialStarted(InterstitialPlacement placement, double time);
    void interstitialVideoWatched();
    void dailyStateRefreshed(double time);
    void offerWallRewardCollected(double time, int amount);
    void setAFConversationCompletedIndex(int index);
    void marketingCreativeLevelFinished(bool creativeShown, bool shownSuccessfully);
    void engagementCampaignCompleted(double time);
    void adRevenuePaid(engine::ValueMap payload);
};
