/*
 * Asks Java about surveys and opens them, while Java's callbacks keep the two shared flags up to
 * date and tell observers when to look again.
 */
#include "platform/bridge/TapResearchWrapper.h"

#include <jni.h>

#include "Base/app/BaseApp.h"
#include "Base/events/ObserverEventHandler.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/UnloadHook.h"

namespace {

constexpr engine::JavaClass kSurveys{"org/orvalo/tessarine/TapResearchController"};

// Both flags describe the Java side that is going away, so a later load must start with the
// service not ready.
const engine::UnloadHook forgetSurveys([] {
    TapResearchWrapper::sdkReady = false;
    TapResearchWrapper::contentShowing = false;
});

}  // namespace

bool TapResearchWrapper::isSurveyAvailable() {
    // The flag is tested first, so Java is not asked before the service has reported in.
    return sdkReady && kSurveys.ask<bool>("isSurveyAvailable");
}

void TapResearchWrapper::showSurvey() {
    kSurveys.call("showSurvey");
}

extern "C" {

JNIEXPORT void Java_org_orvalo_tessarine_TapResearchController_tapResearchSdkReady(JNIEnv*, jclass) {
    // Set before the notification, so that an observer calling `isSurveyAvailable` at once gets
    // past the flag.
    TapResearchWrapper::sdkReady = true;
    postNotification(kNotificationTapResearchPlacementUpdated);
}

JNIEXPORT void Java_org_orvalo_tessarine_TapResearchController_tapResearchContentShown(JNIEnv*, jclass) {
    TapResearchWrapper::contentShowing = true;
    // Java may call while there is no app object, so its existence is checked first.
    if (BaseApp::exists()) BaseApp::get().blockGLResume = true;
}

JNIEXPORT void Java_org_orvalo_tessarine_TapResearchController_tapResearchContentDismissed(JNIEnv*, jclass) {
    TapResearchWrapper::contentShowing = false;
    postNotification(kNotificationTapResearchPlacementUpdated);
}
}
