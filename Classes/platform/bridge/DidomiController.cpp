/*
 * Opens, hides and resets the consent screens through a Java controller, and passes that
 * controller's callbacks on to the game. Each exported function hands over to the static method of
 * the same name, except setConsentRequired, which writes the shared flag itself. Opening or
 * answering a screen is reported to analytics, while closing one posts a notification, so its
 * listeners learn that the screen is gone but not what was answered.
 */
#include "platform/bridge/DidomiController.h"

#include <jni.h>

#include "Base/events/ObserverEventHandler.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/UnloadHook.h"
#include "platform/analytics/AnalyticsController.h"

namespace {

constexpr engine::JavaClass kConsentController{"org/orvalo/tessarine/ConsentController"};

// How analytics knows the two screens.
constexpr const char* kPopupName = "CMP";
constexpr const char* kNoticePlacement = "Auto";
constexpr const char* kPreferencesPlacement = "Settings";

// The flag is static, so the hook sets it back to false rather than let an earlier answer from
// Java linger.
const engine::UnloadHook forgetRegion([] { DidomiController::m_consentRequired = false; });

}  // namespace

void DidomiController::showConsentNotice() {
    kConsentController.call("showConsentNotice");
}

void DidomiController::showConsentPreferences() {
    kConsentController.call("showConsentPreferences");
}

void DidomiController::hideUI() {
    kConsentController.call("hideUI");
}

void DidomiController::resetConsentPreferences() {
    kConsentController.call("resetConsentPreferences");
}

void DidomiController::onConsentNoticeOpened() {
    AnalyticsController::popupShown(kPopupName, kNoticePlacement);
}

void DidomiController::onConsentNoticeAnswered(int answer) {
    // The number from Java goes on undecoded, as decimal text: 2 is reported as "2".
    AnalyticsController::popupAnswered(kPopupName, {}, std::to_string(answer), kNoticePlacement);
}

void DidomiController::onConsentNoticeClosed() {
    postNotification(kNotificationConsentNoticeClosed);
}

void DidomiController::onConsentPreferencesOpened() {
    AnalyticsController::popupShown(kPopupName, kPreferencesPlacement);
}

void DidomiController::onConsentPreferencesAnswered(int answer) {
    // Both screens share one popup name, so only the placement tells their answers apart.
    AnalyticsController::popupAnswered(kPopupName, {}, std::to_string(answer), kPreferencesPlacement);
}

void DidomiController::onConsentPreferencesClosed() {
    postNotification(kNotificationConsentPreferencesClosed);
}

extern "C" {

JNIEXPORT void Java_org_orvalo_tessarine_ConsentController_setConsentRequired(JNIEnv*, jclass, jboolean required) {
    // A jboolean is an 8-bit integer; the comparison turns it into a proper bool.
    DidomiController::m_consentRequired = required != JNI_FALSE;
}

JNIEXPORT void Java_org_orvalo_tessarine_ConsentController_onConsentNoticeOpened(JNIEnv*, jclass) {
    DidomiController::onConsentNoticeOpened();
}

JNIEXPORT void Java_org_orvalo_tessarine_ConsentController_onConsentNoticeAnswered(JNIEnv*, jclass, jint answer) {
    DidomiController::onConsentNoticeAnswered(answer);
}

JNIEXPORT void Java_org_orvalo_tessarine_ConsentController_onConsentNoticeClosed(JNIEnv*, jclass) {
    DidomiController::onConsentNoticeClosed();
}

JNIEXPORT void Java_org_orvalo_tessarine_ConsentController_onConsentPreferencesOpened(JNIEnv*, jclass) {
    DidomiController::onConsentPreferencesOpened();
}

JNIEXPORT void Java_org_orvalo_tessarine_ConsentController_onConsentPreferencesAnswered(JNIEnv*, jclass, jint answer) {
    DidomiController::onConsentPreferencesAnswered(answer);
}

JNIEXPORT void Java_org_orvalo_tessarine_ConsentController_onConsentPreferencesClosed(JNIEnv*, jclass) {
    DidomiController::onConsentPreferencesClosed();
}
}
