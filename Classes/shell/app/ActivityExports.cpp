// What the app's main activity calls, on the main thread. Any of it may come before the application exists.

#include <jni.h>

#include "Base/events/SystemEvents.h"
#include "Base/scene/GameScene.h"
#include "engine/core/Settings.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/UnloadHook.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/notifications/NotificationController.h"
#include "shell/app/GameApp.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"

using namespace engine;

namespace {

// A fixed step rather than measured time: a hundred calls advance the background update by one
// second, however long they really took.
constexpr float kBackgroundTimeStep = 0.01f;
constexpr std::string_view kPermissionShown = "notificationPermissionShown";
constexpr std::string_view kGoogleLoginClicked = "googleLoginClicked";

// These statics can be written before a GameApp exists, and its destructor leaves them alone, so
// they are reset here.
const UnloadHook forgetActivity([] {
    GameApp::onCreateCalled = false;
    GameApp::onResumeCalled = false;
    GameApp::pushRegistrationId.clear();
});

// An event that comes before the application exists is dropped, not queued. A caller whose news
// must survive until the launch has to store it as well, as setPushRegistrationId does.
void postIfLaunched(std::string_view event, EventData data = {}) {
    if (GameApp::exists()) postNotification(event, data);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_blockGLResume(JNIEnv*, jclass, jboolean block) {
    if (GameApp::exists()) GameApp::get().blockGLResume = block;
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_onCreateCalled(JNIEnv*, jclass) {
    GameApp::onCreateCalled = true;
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_onResumeCalled(JNIEnv*, jclass) {
    GameApp::onResumeCalled = true;
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_onStopCalled(JNIEnv*, jclass) {
    // All three are needed: the save reads the game state, and the scene must be there to be told.
    // While the game is still loading, nothing is saved.
    if (!GameApp::exists() || !GameState::exists() || !GameScene::exists()) return;
    SaveGameController::get().save();
    GameScene::get().onAppEnterBackground();
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_onDestroyCalled(JNIEnv*, jclass) {
    if (!GameApp::exists()) return;
    if (GameScene::exists()) GameScene::get().onAppDestroy();
    Director::get().stopAnimation();
    Director::get().end();
}

JNIEXPORT jint JNICALL Java_org_orvalo_tessarine_Tessarine_backgroundUpdateFunctions(JNIEnv*, jclass) {
    // The result is the number of background tasks still open, with 0 also standing for "no
    // application yet".
    return GameApp::exists() ? GameApp::get().backgroundUpdate(kBackgroundTimeStep) : 0;
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_onWindowFocusChangedCalled(JNIEnv*, jclass, jboolean focus) {
    postIfLaunched(focus ? kNotificationAppGainedFocus : kNotificationAppLostFocus);
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_onDeepLinkResolved(JNIEnv*, jclass) {
    // While the game is loading, its start will find the link by itself.
    if (GameApp::exists() && GameScene::exists()) GameApp::get().reloadGame();
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_setPushRegistrationId(JNIEnv* env, jclass, jstring id) {
    // Stored before it is posted, because a token that comes before the launch reaches no
    // listener. applicationDidFinishLaunching picks it up from here.
    GameApp::pushRegistrationId = JniHelper::toString(env, id);
    postIfLaunched(kNotificationPushTokenReceived, GameApp::pushRegistrationId);
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_updateNotificationStatus(JNIEnv*, jclass,
                                                                                    jboolean needsPermission,
                                                                                    jboolean enabled) {
    // Counts as answered when no permission is needed or when the question was shown in an earlier
    // run. Only a needed permission that was never asked for gives false.
    NotificationController::setPopupAnswered(!needsPermission || Settings::get().getBool(kPermissionShown));
    NotificationController::setNotificationsEnabled(enabled);
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_notificationPermissionInteracted(JNIEnv*, jclass,
                                                                                            jboolean granted) {
    NotificationController::setNotificationsEnabled(granted);
    NotificationController::setPopupAnswered(true);
    // Kept in the settings whether the player agreed or refused, so that updateNotificationStatus
    // in later runs still treats the question as answered.
    Settings::get().setBool(kPermissionShown, true);
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_googleSignInSuccessful(JNIEnv*, jclass) {
    postIfLaunched("googleUserIDSet");
    // The activity also signs in silently at launch, which is not the player's doing.
    if (!Settings::get().getBool(kGoogleLoginClicked)) return;
    // Cleared as it is used, so one click reports one login and the next silent sign-in stops at
    // the check above.
    Settings::get().setBool(kGoogleLoginClicked, false);
    AnalyticsController::logInMade("Google");
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_googleSignOutSuccessful(JNIEnv*, jclass) {
    postIfLaunched("googleUserIDRemoved");
    AnalyticsController::logOutMade("Google");
}

JNIEXPORT void JNICALL Java_org_orvalo_tessarine_Tessarine_googleSignInFailed(JNIEnv*, jclass) {
    // A failed attempt uses up the click too. Otherwise a later silent sign-in would be reported
    // as the player's own login.
    Settings::get().setBool(kGoogleLoginClicked, false);
}

}  // extern "C"
