#pragma once

#include <string>
#include <string_view>

/// The player's Facebook session.
class FacebookCommunicator {
public:
    static FacebookCommunicator& get();

    static bool isOpen();
    static void logOut();

    void onLoginSuccessful(std::string_view userId);
    void onLogoutSuccessful();
    void clearData();

    /// The digest of the user id; empty without a session.
    static std::string hashedFacebookId();
};
