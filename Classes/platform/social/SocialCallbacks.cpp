#include "engine/core/Settings.h"
#include "engine/jni/JniHelper.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GameCenterCommunicator.h"
#include "shell/state/GameState.h"

// What the Java side reports of the player's accounts. Both communicators belong to the game state, so a report that
// arrives during loading finds none: the Facebook login keeps its digest for the requests that follow, and the
// connection answer waits in the settings for the game to start.

using namespace engine;

extern "C" {

JNIEXPORT void Java_org_orvalo_tessarine_QXFacebookCommunicator_onLoggedIn(JNIEnv* env, jclass, jstring userId) {
    const std::string id = JniHelper::toString(env, userId);
    if (GameState::exists()) {
        FacebookCommunicator::get().onLoginSuccessful(id);
    } else {
        FacebookCommunicator::rememberUserId(id);
    }
}

JNIEXPORT void Java_org_orvalo_tessarine_QXFacebookCommunicator_onLoggedOut(JNIEnv*, jclass) {
    if (GameState::exists()) FacebookCommunicator::get().onLogoutSuccessful();
}

JNIEXPORT void Java_org_orvalo_tessarine_QXFacebookCommunicator_onConnectError(JNIEnv*, jclass) {
    if (GameState::exists()) FacebookCommunicator::get().clearData();
}

JNIEXPORT void Java_org_orvalo_tessarine_GoogleGamesController_googleApiConnectionCallback(JNIEnv*, jclass,
                                                                                           jboolean connected) {
    if (GameState::exists()) {
        GameCenterCommunicator::get().googleApiConnectedCallback(connected != JNI_FALSE);
    } else {
        Settings::get().setBool(GameCenterCommunicator::kEarlyConnectionKey, connected != JNI_FALSE);
    }
}
}
