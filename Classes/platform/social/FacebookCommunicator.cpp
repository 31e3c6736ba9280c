/*
 * Forwards login, log-out and the session question to a Java class, and holds the digest of the
 * user id in one string shared by the whole file. The callbacks for a finished login or log-out
 * fill or clear that string before they post their event, so listeners that read it see the new
 * state.
 */
#include "platform/social/FacebookCommunicator.h"

#include "Base/events/ObserverEventHandler.h"
#include "Base/util/Encryption.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/UnloadHook.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/social/SocialNotifications.h"
#include "shell/state/SaveGameController.h"

namespace {

constexpr engine::JavaClass kFacebook{"org/orvalo/tessarine/QXFacebookCommunicator"};
constexpr const char* kProvider = "Facebook";

std::string hashedId;

const engine::UnloadHook forgetId([] { hashedId.clear(); });

}  // namespace

void FacebookCommunicator::login() {
    kFacebook.call("login");
}

void FacebookCommunicator::logOut() {
    kFacebook.call("logOut");
}

bool FacebookCommunicator::isOpen() {
    return kFacebook.ask<bool>("isSessionOpened");
}

void FacebookCommunicator::onLoginSuccessful(std::string_view userId) {
    // Must precede the event: `QRSSocial` reacts to it by reading the digest for its request.
    rememberUserId(userId);
    AnalyticsController::logInMade(kProvider);
    postNotification(kNotificationFacebookConnected);
}

void FacebookCommunicator::onLogoutSuccessful() {
    AnalyticsController::logOutMade(kProvider);
    clearData();
}

void FacebookCommunicator::clearData() {
    hashedId.clear();
    SaveGameController::get().save();
    postNotification(kNotificationFacebookDisconnected);
}

void FacebookCommunicator::rememberUserId(std::string_view userId) {
    // An empty id is kept empty, since its SHA-1 would be a normal-looking digest and pass the
    // emptiness checks of callers.
    hashedId = userId.empty() ? std::string() : orvautils::encryption::sha1Base64(userId);
}

std::string FacebookCommunicator::hashedFacebookId() {
    return hashedId;
}
