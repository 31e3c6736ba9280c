#pragma once

#include <string_view>

// What the social accounts post when the player signs in or out.

inline constexpr std::string_view kNotificationFacebookConnected = "facebookCommunicatorConnected";
inline constexpr std::string_view kNotificationFacebookDisconnected = "facebookCommunicatorSessionDisconnected";
inline constexpr std::string_view kNotificationGoogleUserIdSet = "googleUserIDSet";
inline constexpr std::string_view kNotificationGoogleUserIdRemoved = "googleUserIDRemoved";
inline constexpr std::string_view kNotificationAppleUserIdSet = "appleUserIDSet";
inline constexpr std::string_view kNotificationAppleUserIdRemoved = "appleUserIDRemoved";
