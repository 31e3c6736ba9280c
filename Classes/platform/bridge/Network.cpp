/*
 * Starts an online check on the Java side and, when Java calls back, hands its int answer
 * unchanged to the notification's observers.
 */
#include "platform/bridge/Network.h"

#include <jni.h>

#include "Base/events/ObserverEventHandler.h"
#include "platform/bridge/JavaClasses.h"

void Network::isHostNameReachable(std::string_view /*host*/) {
    kAndroidFunctions.call("isInternetReachable");
}

extern "C" JNIEXPORT void Java_org_orvalo_tessarine_OrvaAndroidFunctions_checkInternetReachabilityResponse(
    JNIEnv*, jclass, jint answer) {
    postNotification(kNotificationHostReachabilityChecked, answer);
}
