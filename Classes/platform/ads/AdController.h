#pragma once

#include <string_view>

#include "engine/core/Value.h"

enum class RewardVideoPlacement;

inline constexpr std::string_view kNotificationInterstitialWatched = "f5753e03-6fac-4f0e-8334-90a3a12533f2";
inline constexpr std::string_view kNotificationRewardedVideoWatched = "8231a5a7-2982-47d4-aa06-2d1b2c3df184";

enum class InterstitialPlacement;

/// Decides when ads may be shown, and pays their rewards.
class AdController {
public:
    static AdController& get();

    void importParameters();
    void init();
    void onGameStarted();

    bool isRewardedVideoAvailableGems() const;
    bool isOfferWallAvailable() const;

    // These are static because the platform and the server also call them while no game is loaded.
    static bool isInterstitialShowing();
    static bool isRewardVideoShowing();
    static void interstitialWatched();
    static void rewardedVideoWatched();
    static void adRevenuePaid(const engine::ValueMap& revenue);
    static void surveyReward(int amount);
    static void offerWallReward(int amount);

    void showRewardedVideo(RewardVideoPlacement placement);
    void showOfferWall();
    void showSurvey();
    bool isSurveyEnabled() const;
    bool isSurveyAvailable() const;
    bool areConditionsForSurveyMet() const;

    bool isRewardedVideoAvailableDatePoints() const;
    bool isRewardedVideoAvailableLoveMeter() const;

    bool isRewardedVideoAvailableNoMoreNPC() const;

    bool isInterstitialEnabledForPlacement(InterstitialPlacement placement) const;
    bool isInterstitialAvailable(InterstitialPlacement placement) const;
    void showInterstitial(InterstitialPlacement placement);
};
