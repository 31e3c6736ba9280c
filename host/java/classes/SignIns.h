#pragma once

#include <string>

#include "host/java/StandInClass.h"

namespace host::java {

/// How the next sign-in with an account ends. Left alone the phone asks its player, in a dialog that offers the
/// account and "Cancel".
enum class SignInOutcome { Ask, Success, Cancel, Failure };

/// What a test sets up of an account service: how its next sign-in ends, and the user id that the account has.
struct SignInScript {
    SignInOutcome outcome = SignInOutcome::Ask;
    std::string userId;
    /// Shown in the dialog.
    std::string accountName;
};

/// The user id of the phone's Google account, unless a test gives it another.
inline constexpr const char* kPhonesGoogleUserId = "104729356601938475120";

/// The Google account of the phone. Signing in and out is reported through the main activity; the phone remembers
/// the account from one run to the next.
class GoogleSignInController : public StandInClass {
public:
    explicit GoogleSignInController(JavaSide& java);

    SignInScript next{.userId = kPhonesGoogleUserId, .accountName = "sam.rivera@example.com"};

private:
    void finish(bool signedIn);
};

/// The Facebook session of the phone. At each start of the app a session that is still open is reported again, as
/// the app's own start-up does.
class QXFacebookCommunicator : public StandInClass {
public:
    explicit QXFacebookCommunicator(JavaSide& java);

    void onProcessStarted() override;

    SignInScript next{.userId = "10159837465512234", .accountName = "Sam Rivera"};

private:
    void finish(SignInOutcome outcome);
};

/// The phone's games service. It signs in by itself as the app starts, and takes finished achievements.
class GoogleGamesController : public StandInClass {
public:
    explicit GoogleGamesController(JavaSide& java);

    void onProcessStarted() override;

    /// How the sign-in at the next start ends; `Ask` counts as a success, since the service asks nobody.
    SignInOutcome outcome = SignInOutcome::Success;
    /// Whether the service takes a batch of achievements.
    bool acceptsBatches = true;
};

}  // namespace host::java
