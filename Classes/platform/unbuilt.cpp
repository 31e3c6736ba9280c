// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "platform/social/AppleSignInController.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GameCenterCommunicator.h"
#include "platform/social/GoogleSignInController.h"
#include "platform/social/SignInMenu.h"

bool FacebookCommunicator::isOpen() {
    return false;
}
// No session is kept, so logging out and the login callbacks may come in any order and change
// nothing.
void FacebookCommunicator::logOut() {}
void FacebookCommunicator::onLoginSuccessful(std::string_view) {}
void FacebookCommunicator::onLogoutSuccessful() {}
void FacebookCommunicator::clearData() {}
std::string FacebookCommunicator::hashedFacebookId() {
    return {};
}

void GameCenterCommunicator::onGameStarted() {}
void GameCenterCommunicator::googleApiConnectedCallback(bool) {}

// A constant answer, in step with the empty user id below: a caller that checks this first never
// takes the empty id for a real one.
bool GoogleSignInController::isSignedIn() {
    return false;
}
std::string GoogleSignInController::getUserId() {
    return {};
}
void GoogleSignInController::signOut() {}

bool AppleSignInController::isSignedIn() {
    return false;
}
std::string AppleSignInController::getUserId() {
    return {};
}
void AppleSignInController::signOut() {}

// The progress is dropped, not stored for a later report.
void GameCenterCommunicator::reportAchievement(std::string_view, float) {}

// Callers get no menu, so they must check for null before using the result.
SignInMenu* SignInMenu::create() {
    return nullptr;
}
