#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Vec2;
}

/// What the game asks of the device: files, facts about the app, URLs, the crash reporter, remote configuration and
/// push topics. The name is the same on every platform. Here each operation is one call to the Java side, or a fixed
/// answer where Android has no such feature. Any thread may call.
class IosFunctions {
public:
    // Files and folders
    static bool createDirectory(std::string_view path);
    /// Creates the folders above `path`.
    static bool createRequiredDirectories(std::string_view path);
    static bool removeFileOrDirectory(std::string_view path);
    static bool removeAllFilesInDirectory(std::string_view path);
    static bool copyItem(std::string_view source, std::string_view destination);
    static std::vector<std::string> getAllFilesInDirectory(std::string_view path);
    /// 32 lower-case hex digits, or nothing for an empty or missing file.
    static std::string fileMD5(const std::string& path);
    static bool addSkipBackupAttributeToItem(std::string_view /*path*/) { return true; }

    // The app and the device
    static std::string getBundleVersion();
    /// Android has no separate identifier, so this is the version too.
    static std::string getBundleIdentifier();
    static std::string getBuildNumber();
    static std::string getStoreVersion() { return "GooglePlayStore"; }
    static std::string getPlatformName() { return "android"; }
    static std::string getUpdatedDeviceModel();
    static std::string getHardwareDeviceModel();
    static std::string getSystemVersion();
    static std::string getAdvertisingIdentifier();
    static bool isDeviceMusicOn();
    static bool isIOSAtLeastVersion(std::string_view /*version*/) { return false; }
    static bool shouldCheckUniqueTransactionId() { return false; }

    // The screen and the system's own interface
    static float getSafeAreaTopMargin() { return 0.f; }
    static float getSafeAreaBottomMargin() { return 0.f; }
    static float getMaxSafeAreaMargin() { return 0.f; }
    static void showQuitGameDialog();
    static void disableAutomaticScreenLock();
    static void enableAutomaticScreenLock();
    static void requestReview() {}
    /// There is nothing to ask on Android, so `done` runs at once.
    static void requestIdfaTracking(const std::function<void()>& done);
    static void causeCrash(int /*code*/) {}

    // URLs, sharing and the web view
    static bool canOpenURL(std::string_view /*url*/) { return true; }
    static void openURL(std::string_view url);
    static void addToPasteboard(std::string_view text);
    static void shareUserInvite(std::string_view subject, std::string_view text, const engine::Vec2& position);
    static bool showFileInWebView(std::string_view path);

    // The crash reporter
    static void setCrashlyticsUserId(std::string_view id);
    static void setCrashlyticsParameter(std::string_view key, std::string_view value);
    static void setCustomCrashlyticsLog(std::string_view line);

    // Remote configuration
    static void configureRemoteConfig() {}
    /// An empty remote value gives `fallback`.
    static std::string getRemoteConfigString(std::string_view key, std::string_view fallback);
    static std::string RemoteConfigGetString(std::string_view key);
    static bool RemoteConfigGetBool(std::string_view key);
    static int RemoteConfigGetInt(std::string_view key);
    static float RemoteConfigGetFloat(std::string_view key);
    static double RemoteConfigGetDouble(std::string_view key);

    // Notifications, consent and the settings store
    static void registerForNotifications();
    static void subscribeToTopic(std::string_view topic);
    static void unsubscribeFromTopic(std::string_view topic);
    static void setGdprConsentGiven();
    static void clearUserDefault();
};
