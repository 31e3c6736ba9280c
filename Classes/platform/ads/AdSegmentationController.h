#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class AdSegmentProfile;
enum class InterstitialPlacement;
enum class RewardVideoPlacement;

/// Chosen anew, without data, whenever the player is put into a segment.
inline constexpr std::string_view kNotificationUserAdSegmentReset = "userAdSegmentReset";
/// Posted, without data, after every look at whether a new server day has begun; today's counts may be empty now.
inline constexpr std::string_view kNotificationAdSegmentationDailyRefresh = "adSegmentationDailyRefresh";

/// Puts the player into an ad segment, and answers from its values how many ads of each kind are left today.
///
/// The segment is the first of the "adSegments" table whose requirements the player meets, or else the last; it is
/// chosen once per game state, and again when the player's situation changes (`forceUserSegmentReset`). Its values,
/// merged with the parameters' defaults, stay in the fields until then. Today's counts are in `MarketingState`, and
/// start afresh at every UTC midnight. Until a segment is chosen every cap is 0: no ad of any kind.
class AdSegmentationController : public ThreadJobScheduler, public engine::Ref {
public:
    static AdSegmentationController& get();

    static std::map<RewardVideoPlacement, int> readRewardVideoCaps(const engine::ValueMap& caps);
    static std::map<InterstitialPlacement, int> readInterstitialCaps(const engine::ValueMap& caps);
    /// The default placement for a name that is not one.
    static RewardVideoPlacement getRewardedVideoPlacementTypeForString(std::string_view name);
    static InterstitialPlacement getInterstitialPlacementTypeForString(std::string_view name);

    /// At every game start and foreground refresh, first of all.
    void onEnterForeground();
    void setUserSegmentIfNeeded();
    /// Chooses the segment anew and tells the server, as when the install's attribution has arrived.
    void forceUserSegmentReset();
    void fillSegmentData(const AdSegmentProfile& segment);
    /// Starts today's counts afresh on a new server day, and waits for the next one.
    void refreshDailyData();

    /// A placement without a cap allows no video.
    bool isRewardVideoAvailable(RewardVideoPlacement placement) const;
    int getDailyCapForRewardVideoType(RewardVideoPlacement placement) const;
    /// The cap less today's videos, which is negative for a placement without a cap after a video.
    int getVideoRewardsRemainingCount(RewardVideoPlacement placement) const;
    /// Within the day's cap for all interstitials; a placement without a cap of its own, or with 0, has no limit of
    /// its own.
    bool isInterstitialAvailable(InterstitialPlacement placement) const;
    int getDailyCapForInterstitialPlacement(InterstitialPlacement placement) const;
    bool isSurveyAvailable() const;
    /// Seconds from `now` to the next UTC midnight.
    static double getTimeUntilDailyRefresh(double now);

    bool segmentChosen = false;
    std::string segmentName;
    int interstitialCap = 0;
    int surveyCap = 0;
    bool offerWallAvailable = false;
    /// Gems of one video in the shop.
    int iappVideoReward = 0;
    /// The factor by which the love meter's video multiplies its gift.
    float intimacyLevelUpRewardMultiplier = 0;
    std::map<RewardVideoPlacement, int> rewardVideoPlacementCaps;
    std::map<InterstitialPlacement, int> interstitialPlacementCaps;
    /// The daily login reward's lists, for its 24-hour and its calendar mode.
    engine::ValueVector dailyRewards;
    engine::ValueVector weeklyRewards;
    engine::ValueMap offerWallRequirements;
    engine::ValueMap surveyRequirements;
};
