#pragma once

#include <string_view>

// The keys under which one session leaves notes for the next in the settings store.

/// In server seconds.
inline constexpr std::string_view kSettingsExitGameTimestamp = "exitGameTimestamp";
inline constexpr std::string_view kSettingsAverageFps = "averageFPSLastSession";
/// The app was left before it could show, or report, anything.
inline constexpr std::string_view kSettingsSendLoadingFailed = "sendLoadingFailedEvent";
inline constexpr std::string_view kSettingsFirstSession = "firstSession";
