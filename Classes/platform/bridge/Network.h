#pragma once

#include <string_view>

/// Carries a pointer to the Java side's answer, an int.
inline constexpr std::string_view kNotificationHostReachabilityChecked = "kNotificationHostReachabilityChecked";

/// Asks whether the device is online.
class Network {
public:
    /// Always true on Android, where a connection is simply tried.
    static bool isInternetConnectionAvailable() { return true; }

    /// Starts a check that ends with `kNotificationHostReachabilityChecked`. The Java side picks its own host.
    static void isHostNameReachable(std::string_view host);
};
