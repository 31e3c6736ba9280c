/*
 * Treats the three account controllers as one: finds which is signed in, signs out of a given one
 * and names it for the analytics. Nothing is stored, so each answer reflects the controllers at
 * that moment.
 */
#include "platform/social/SignedInProvider.h"

#include "platform/social/AppleSignInController.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GoogleSignInController.h"

SignInProvider firstSignedInProvider() {
    // The order decides when several are signed in: with Facebook and Google both active the
    // answer is Facebook, and Google only once that session has closed.
    if (FacebookCommunicator::isOpen()) return SignInProvider::Facebook;
    if (GoogleSignInController::isSignedIn()) return SignInProvider::Google;
    if (AppleSignInController::isSignedIn()) return SignInProvider::Apple;
    return SignInProvider::None;
}

void signOut(SignInProvider provider) {
    switch (provider) {
        case SignInProvider::Facebook: return FacebookCommunicator::logOut();
        case SignInProvider::Google: return GoogleSignInController::signOut();
        case SignInProvider::Apple: return AppleSignInController::signOut();
        case SignInProvider::None: return;
    }
}

std::string_view providerName(SignInProvider provider) {
    switch (provider) {
        case SignInProvider::Facebook: return "Facebook";
        case SignInProvider::Google: return "Google";
        case SignInProvider::Apple: return "Apple";
        case SignInProvider::None: break;
    }
    // Reached for `None`, which leaves the switch by `break`.
    return {};
}
