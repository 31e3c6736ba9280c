#pragma once

#include <string_view>

// The events of the application's life. They carry no data unless it says so here.

inline constexpr std::string_view kNotificationGameStarted = "885ccdae-498b-48c7-86eb-816a72b98908";
inline constexpr std::string_view kNotificationAppExit = "c6f2ce7a-d1c4-4b42-88a6-44154ed2b7b7";
inline constexpr std::string_view kNotificationAppWillEnterForeground = "3759d0d5-e6e6-4023-afcd-30e4eaf55f9e";
inline constexpr std::string_view kNotificationAppBecameActive = "a9d96c4c-5281-48ef-ae14-a99439ead088";
inline constexpr std::string_view kNotificationAppLostFocus = "f1c9ba01-6f71-4a9c-8377-231967cdf8e9";
inline constexpr std::string_view kNotificationAppGainedFocus = "f8d36412-8389-4eb5-a1ea-6f1787ae55ee";
/// Posted when the game goes on after a short stay in the background.
inline constexpr std::string_view kNotificationSoftReload = "gameStartedSoftReload";
inline constexpr std::string_view kNotificationAllNativeAlertsClosed = "cc4c81da-40ab-4dad-9f01-18ba571140bf";

/// Carries the time step, a float.
inline constexpr std::string_view kNotificationBackgroundUpdate = "b66c07fa-a0cb-4e7b-9cf0-e2ddc8e8b7d4";
/// Carries the token, a std::string.
inline constexpr std::string_view kNotificationPushTokenReceived = "613339a0-619a-4821-968d-81593270e75b";
