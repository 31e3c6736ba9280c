/*
 * Passes each call straight to the Java class and caches nothing, so every question crosses JNI
 * and two calls in a row may differ if the account changes between them.
 */
#include "platform/social/GoogleSignInController.h"

#include "engine/jni/JavaClass.h"

namespace {

constexpr engine::JavaClass kGoogleSignIn{"org/orvalo/tessarine/GoogleSignInController"};

}  // namespace

bool GoogleSignInController::isSignedIn() {
    return kGoogleSignIn.ask<bool>("isSignedIn");
}

std::string GoogleSignInController::getUserId() {
    return kGoogleSignIn.ask<std::string>("getUserId");
}

void GoogleSignInController::signIn() {
    kGoogleSignIn.call("signIn");
}

void GoogleSignInController::signOut() {
    kGoogleSignIn.call("signOut");
}
