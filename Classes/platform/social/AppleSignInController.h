#pragma once

#include <string>

/// The player's Apple account, which Android never has.
class AppleSignInController {
public:
    static bool isSignedIn();
    static std::string getUserId();
    static void signOut();
};
