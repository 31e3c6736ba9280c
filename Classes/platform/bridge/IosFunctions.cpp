/*
 * Passes the game's requests about files, the device, the crash reporter, remote configuration and
 * push topics to Java, naming each Java method by a string that must match the Java side. `call`
 * wants no answer, `ask` returns a typed one, and `tryAsk` gives an optional, so that the caller
 * can choose what a missing answer means. The one piece of state is the app version, which is read
 * once, shared between threads under a mutex and dropped when the library is unloaded. A few
 * operations never reach Java from here: the file hash, the tracking request and the consent
 * report.
 */
#include "platform/bridge/IosFunctions.h"

#include <mutex>

#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/jni/UnloadHook.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/bridge/JavaClasses.h"

using namespace engine;

namespace {

// Kept here because `JavaClasses.h` holds only the classes that more than one bridge calls.
constexpr JavaClass kRemoteConfig{"org/orvalo/tessarine/RemoteConfigController"};

/// Every message header and download URL carries the version, so it is asked for only until Java has given one.
std::string versionAndroid;
// Held through the whole lookup in `appVersionOr`, so that two threads asking first cannot both
// write the string.
std::mutex versionMutex;
// Run by `UnloadHook::runAll` in `JNI_OnUnload`, so that a later load asks Java again.
const UnloadHook forgetVersion([] { versionAndroid.clear(); });

// Returns the stored version, or asks Java and stores the answer. When Java gives none, the caller
// gets `fallback`, which is not stored, so the next call asks again. An empty answer is returned
// as it is, not replaced by `fallback`, and it too leads to another question next time.
std::string appVersionOr(const char* fallback) {
    const std::lock_guard lock(versionMutex);
    if (versionAndroid.empty()) {
        const auto version = kMainActivity.tryAsk<std::string>("getBundleVersion");
        if (!version) return fallback;
        versionAndroid = *version;
    }
    return versionAndroid;
}

}  // namespace

// Files and folders

bool IosFunctions::createDirectory(std::string_view path) {
    return kAndroidFunctions.ask<bool>("createDirectory", path);
}

bool IosFunctions::createRequiredDirectories(std::string_view path) {
    return kAndroidFunctions.ask<bool>("createRequiredDirectories", path);
}

bool IosFunctions::removeFileOrDirectory(std::string_view path) {
    return kAndroidFunctions.ask<bool>("removeFileOrDirectory", path);
}

bool IosFunctions::removeAllFilesInDirectory(std::string_view path) {
    return kAndroidFunctions.ask<bool>("removeAllFilesInDirectory", path);
}

bool IosFunctions::copyItem(std::string_view source, std::string_view destination) {
    return kAndroidFunctions.ask<bool>("copyItem", source, destination);
}

std::vector<std::string> IosFunctions::getAllFilesInDirectory(std::string_view path) {
    return kAndroidFunctions.ask<std::vector<std::string>>("getAllFilesInDirectory", path);
}

// Computed in native code from the file itself, with no call to Java.
std::string IosFunctions::fileMD5(const std::string& path) {
    return orvautils::encryption::md5OfFile(path);
}

// The app and the device

std::string IosFunctions::getBundleVersion() {
    return appVersionOr("1.0");
}

std::string IosFunctions::getBundleIdentifier() {
    // Shares the stored version with `getBundleVersion`; only the fallback differs. Until Java
    // answers, the two give "4.4" and "1.0", and afterwards both give the same string.
    return appVersionOr("4.4");
}

std::string IosFunctions::getBuildNumber() {
    return kMainActivity.ask<std::string>("getBuildNumber");
}

std::string IosFunctions::getUpdatedDeviceModel() {
    return kEngineHelper.ask<std::string>("getUpdatedDeviceModel");
}

// The two model getters give the same answer here, so callers cannot use them to tell two models
// apart.
std::string IosFunctions::getHardwareDeviceModel() {
    return getUpdatedDeviceModel();
}

std::string IosFunctions::getSystemVersion() {
    return kAndroidFunctions.ask<std::string>("getSystemVersion");
}

std::string IosFunctions::getAdvertisingIdentifier() {
    return kAndroidFunctions.ask<std::string>("getGpsAdid");
}

bool IosFunctions::isDeviceMusicOn() {
    // With no answer from Java, the device's music counts as on.
    return kAndroidFunctions.tryAsk<bool>("isMusicOn").value_or(true);
}

// The screen and the system's own interface

void IosFunctions::showQuitGameDialog() {
    kMainActivity.call("showQuitGameDialog");
}

void IosFunctions::disableAutomaticScreenLock() {
    kMainActivity.call("disableAutomaticScreenLock");
}

void IosFunctions::enableAutomaticScreenLock() {
    kMainActivity.call("enableAutomaticScreenLock");
}

void IosFunctions::requestIdfaTracking(const std::function<void()>& done) {
    // Calling an empty `std::function` throws, so a caller may pass none. `done` runs on the
    // caller's thread, before this method returns.
    if (done) done();
}

// URLs, sharing and the web view

void IosFunctions::openURL(std::string_view url) {
    kAndroidFunctions.call("openURL", url);
}

void IosFunctions::addToPasteboard(std::string_view text) {
    kAndroidFunctions.call("copyToClipboard", text);
}

// The position is not passed on; Java gets only the two texts.
void IosFunctions::shareUserInvite(std::string_view subject, std::string_view text, const Vec2& /*position*/) {
    kAndroidFunctions.call("shareUserInvite", subject, text);
}

bool IosFunctions::showFileInWebView(std::string_view path) {
    return kAndroidFunctions.ask<bool>("showFileInWebView", path);
}

// The crash reporter

void IosFunctions::setCrashlyticsUserId(std::string_view id) {
    kAndroidFunctions.call("setCrashlyticsUserId", id);
}

void IosFunctions::setCrashlyticsParameter(std::string_view key, std::string_view value) {
    kAndroidFunctions.call("setCrashlyticsParameter", key, value);
}

void IosFunctions::setCustomCrashlyticsLog(std::string_view line) {
    // The prefix marks the lines that come through this method: "level loaded" is logged as
    // "Custom log level loaded".
    kAndroidFunctions.call("setCustomCrashlyticsLog", "Custom log " + std::string(line));
}

// Remote configuration

std::string IosFunctions::getRemoteConfigString(std::string_view key, std::string_view fallback) {
    const std::string value = RemoteConfigGetString(key);
    // An empty string is the only sign of a missing value here, so a key that is set to empty on
    // purpose also gives `fallback`. The typed getters below take no fallback and return what
    // `ask` gives.
    return value.empty() ? std::string(fallback) : value;
}

std::string IosFunctions::RemoteConfigGetString(std::string_view key) {
    return kRemoteConfig.ask<std::string>("getString", key);
}

bool IosFunctions::RemoteConfigGetBool(std::string_view key) {
    return kRemoteConfig.ask<bool>("getBool", key);
}

int IosFunctions::RemoteConfigGetInt(std::string_view key) {
    return kRemoteConfig.ask<int>("getInt", key);
}

float IosFunctions::RemoteConfigGetFloat(std::string_view key) {
    return kRemoteConfig.ask<float>("getFloat", key);
}

double IosFunctions::RemoteConfigGetDouble(std::string_view key) {
    return kRemoteConfig.ask<double>("getDouble", key);
}

// Notifications, consent and the settings store

void IosFunctions::registerForNotifications() {
    kAndroidFunctions.call("requestNotificationPermission");
}

void IosFunctions::subscribeToTopic(std::string_view topic) {
    kAndroidFunctions.call("subscribeToTopic", topic);
}

void IosFunctions::unsubscribeFromTopic(std::string_view topic) {
    kAndroidFunctions.call("unsubscribeFromTopic", topic);
}

void IosFunctions::setGdprConsentGiven() {
    // The consent is handed to the ad wrapper alone; nothing is stored here.
    ApplovinWrapper::setGdprConsentGiven();
}

void IosFunctions::clearUserDefault() {
    kEngineHelper.call("clearUserDefault");
}
