#pragma once

#include <string>
#include <string_view>

/// The player's Facebook session, which lives on the Java side. The game keeps only a digest of the user id, for the
/// server and the analytics; the id itself never leaves this class.
class FacebookCommunicator {
public:
    /// The communicator of the current game state.
    static FacebookCommunicator& get();

    /// Starts the login; the Java side reports its result.
    static void login();
    /// Ends the session; the Java side reports it.
    static void logOut();
    /// Asks the Java side each time.
    static bool isOpen();

    /// Keeps the digest of the id, reports the login and posts `kNotificationFacebookConnected`.
    void onLoginSuccessful(std::string_view userId);
    /// Reports the log-out, then `clearData`.
    void onLogoutSuccessful();
    /// Forgets the digest, saves the UI save and posts `kNotificationFacebookDisconnected`.
    void clearData();

    /// Keeps the digest of a login that the Java side reported while no game state existed, so that the requests that
    /// follow never carry an empty id.
    static void rememberUserId(std::string_view userId);
    /// The base64 SHA-1 of the user id, 28 characters; empty without a session.
    static std::string hashedFacebookId();
};
