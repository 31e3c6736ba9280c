#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Value.h"

enum class InterstitialPlacement;
enum class RewardVideoPlacement;

/// Posted, without data, when a rewarded video has been watched to its end; screens that wait for the ad go on.
inline constexpr std::string_view kNotificationRewardedVideoWatched = "8231a5a7-2982-47d4-aa06-2d1b2c3df184";
/// Posted, without data, when an interstitial has closed.
inline constexpr std::string_view kNotificationInterstitialWatched = "f5753e03-6fac-4f0e-8334-90a3a12533f2";
/// Carries an `AnimatedGift::AdBonus`, which the open gift popup applies to the amount that it shows.
inline constexpr std::string_view kNotificationAdWatchedAnimatedGiftPopupUpdate = "adWatchedAnimatedGiftPopupUpdate";

/// Decides whether an ad may be offered, shows rewarded videos, interstitials, the offer wall and surveys, and pays
/// what the player earned by them.
///
/// A screen asks the availability of its placement first, and then shows the ad: `isRewardedVideoAvailable` with the
/// placement before `showRewardedVideo` (the header's reminder of the shop's video waits for
/// `isRewardedVideoAvailableGems()`), and for an interstitial `isInterstitialEnabledForPlacement` and
/// `isInterstitialAvailable`, in that order, before `showInterstitial`. The Java side reports the end of an ad through
/// the static entry points, on the main thread, also while no game state exists (while loading or reloading): what
/// finished then is counted in the settings store and settled by `onGameStarted`, one of each kind per call. Started
/// videos wait in `MarketingState`, and a finished one pays the placement started last.
///
/// It lives in the game state; its files are split by concern: availability, videos and their rewards,
/// interstitials, the offer wall and surveys, and what this file holds.
class AdController {
public:
    static AdController& get();
    static const engine::ValueMap& getAdReworkParameters();

    /// Once, when the game state is made: the interstitials' switches.
    void importParameters();
    /// At every game start and foreground refresh: asks the Java side for a video.
    void init();
    /// The last step of every game start and foreground refresh: settles the ads that finished without a game.
    void onGameStarted();

    // Availability

    bool isRewardedVideoAvailable(RewardVideoPlacement placement) const;
    /// Also waits "gemsVideoDelayMinutes" after the last paid gem video.
    bool isRewardedVideoAvailableGems() const;
    bool isRewardedVideoAvailableNoMoreNPC() const;
    bool isRewardedVideoAvailableDailyLogIn() const;
    /// Also within the videos that the open conversation's end allows.
    bool isRewardedVideoAvailableDatePoints() const;
    bool isRewardedVideoAvailableLoveMeter() const;
    bool isInterstitialEnabledForPlacement(InterstitialPlacement placement) const;
    bool isInterstitialAvailable(InterstitialPlacement placement) const;
    static bool isChaptersReadSatisfied();
    bool isOfferWallAvailable() const;
    bool isSurveyAvailable() const;
    bool areConditionsForSurveyMet() const;
    bool isSurveyEnabled() const;

    static bool isRewardVideoShowing();
    static bool isInterstitialShowing();
    static const std::string& getRewardVideoPlacementName(RewardVideoPlacement placement);
    static const std::string& getAnalyticsCategoryForRewardedVideoPlacement(RewardVideoPlacement placement);
    static const std::string& getAnalyticsCategoryForInterstitialPlacement(InterstitialPlacement placement);

    // Rewarded videos

    void showRewardedVideo(RewardVideoPlacement placement);
    static void rewardedVideoWatched();
    /// Pays a finished video of the placement. A silent one, settled at a game start, pays the daily login bonus
    /// straight into the balance, since no gift popup is open to grow.
    void addVideoRewardForType(RewardVideoPlacement placement, bool silent);
    void doubleLoveMeterReward();
    /// What the end-of-date video pays, kept on the device until it does. Call before `showRewardedVideo`.
    static void storeDatePointsForVideo(float points, int conversationId);
    /// The NPC whose love-meter gift the video doubles. Call before `showRewardedVideo`.
    static void storeLoveMeterNPCForVideo(int npcId);

    // Interstitials

    void prepareInterstitial();
    void showInterstitial(InterstitialPlacement placement);
    static void interstitialWatched();
    void reportInterstitialWatched();

    // The offer wall, surveys and revenue

    void showOfferWall();
    void showSurvey();
    /// Gems of the offer wall; kept on the device when they arrive without a game.
    static void offerWallReward(int amount);
    /// Gems of a survey; dropped when they arrive without a game. A payout that is no gift, or more than the gem
    /// counter holds, is refused with an error, as the web shop's gift is. One that the server names by `payoutId` it
    /// sends again until it holds a state that shows its credit, and the game credits (or refuses) it once; one
    /// without an id is credited each time that it comes.
    static void surveyReward(long long amount, const std::string& payoutId = {});
    static void adRevenuePaid(const engine::ValueMap& revenue);

    // What finished without a game, counted in the settings store

    void checkUncollectedRewards();
    void checkUnreportedInterstitial();
    void checkUncollectedVideoRewards();
    void checkUncollectedOfferwallRewards();
    static bool hasUnreportedInterstitial();
    static void increaseUnreportedInterstitial();
    /// Never below 0.
    static void decreaseUnreportedInterstitial();
    static bool hasUncollectedRewards();
    static void increaseUncollectedRewardNum();
    /// Never below 0.
    static void decreaseUncollectedRewardNum();

private:
    /// What a video of the placement promises, as its start is logged.
    int getPromisedAmount(RewardVideoPlacement placement) const;
    void payGemsVideo(bool silent);
    void payDailyLogInBonus(bool silent);
    float payDatePoints();

    std::unordered_map<InterstitialPlacement, bool> interstitialSwitches;
};
