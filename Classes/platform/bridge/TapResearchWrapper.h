#pragma once

#include <string_view>

inline constexpr std::string_view kNotificationTapResearchPlacementUpdated = "tapResearchPlacementUpdated";

/// The bridge to the paid-survey service, whose survey wall is a screen of the Java side.
class TapResearchWrapper {
public:
    static inline bool sdkReady = false;
    /// The survey wall is on screen.
    static inline bool contentShowing = false;

    /// False until the service has reported that it is ready.
    static bool isSurveyAvailable();
    static void showSurvey();
};
