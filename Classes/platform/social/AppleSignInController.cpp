/*
 * Answers with constants and keeps no state, so an id given to `setUserId` does not come back from
 * `getUserId`.
 */
#include "platform/social/AppleSignInController.h"

bool AppleSignInController::isSignInEnabled() {
    return false;
}

bool AppleSignInController::isSignedIn() {
    return false;
}

std::string AppleSignInController::getUserId() {
    return {};
}

void AppleSignInController::signIn() {}

void AppleSignInController::signOut() {}

void AppleSignInController::reloadSignInState() {}

void AppleSignInController::setUserId(std::string_view) {}
