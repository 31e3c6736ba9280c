#pragma once

#include <string_view>

inline constexpr std::string_view kNotificationVideoAvailabilityChanged = "videoAvailabilityChanged";
inline constexpr std::string_view kNotificationVideoStarted = "videoStarted";

/// The bridge to the ad mediation service. It keeps no state and decides nothing: when to show an ad, and what it
/// earns, is up to the `AdController`.
class ApplovinWrapper {
public:
    static void init();
    static void setGdprConsentGiven();

    static void requestRewardedVideo();
    static bool isVideoAvailable();
    static void playVideo(std::string_view placement);
    static bool isRewardVideoShowing();

    static void requestInterstitial();
    static bool isInterstitialAvailable();
    static void showInterstitial(std::string_view placement);
    static bool isInterstitialShowing();
};
