#pragma once

#include <string>
#include <string_view>

/// The player's Apple account, which an Android phone never has: it is never enabled nor signed in, and asking it to
/// sign in or out does nothing. Callers treat it as a provider like the others.
class AppleSignInController {
public:
    static bool isSignInEnabled();
    static bool isSignedIn();
    static std::string getUserId();
    static void signIn();
    static void signOut();
    static void reloadSignInState();
    static void setUserId(std::string_view userId);
};
