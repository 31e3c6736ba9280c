#pragma once

#include <string>

/// The player's Google account.
class GoogleSignInController {
public:
    static bool isSignedIn();
    static std::string getUserId();
    static void signOut();
};
