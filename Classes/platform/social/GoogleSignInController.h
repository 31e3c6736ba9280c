#pragma once

#include <string>

/// The player's Google account. Whether one is signed in is the Java side's to know; the results of signing in and
/// out come back through the main activity, which posts `kNotificationGoogleUserIdSet` and
/// `kNotificationGoogleUserIdRemoved`.
class GoogleSignInController {
public:
    static bool isSignedIn();
    /// Empty when there is none.
    static std::string getUserId();
    static void signIn();
    static void signOut();
};
