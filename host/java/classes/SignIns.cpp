/*
 * Signs the player in to two account services and a games service, with the outcome taken from a
 * script or from the player's choice in a dialog. The account services share `signIn`, which hands
 * the outcome to their own `finish`; that stores the user id and tells the game. The stored id is
 * all that marks a session: an empty text means signed out. The games service shows no dialog and
 * reports its outcome at the start.
 */
#include "host/java/classes/SignIns.h"

#include "host/java/Dialogs.h"

namespace host::java {
namespace {

constexpr const char* kAccountKey = "account";

const StandInClass::Registration<GoogleSignInController> google;
const StandInClass::Registration<QXFacebookCommunicator> facebook;
const StandInClass::Registration<GoogleGamesController> games;

/// Ends a sign-in as the script says, asking the player first when it says nothing.
void signIn(JavaSide& java, const SignInScript& script, const std::string& service,
            std::function<void(SignInOutcome)> finish) {
    if (script.outcome != SignInOutcome::Ask) {
        // The outcome is copied here, so a script changed before the posted task runs no longer
        // alters this sign-in.
        java.post([finish, outcome = script.outcome] { finish(outcome); });
        return;
    }
    java.dialogs().show({.kind = "sign-in",
                         .title = java.words("Choose an account"),
                         .message = java.words("to continue to Lumiq with {}", service),
                         .buttons = {{script.accountName, [finish] { finish(SignInOutcome::Success); }},
                                     {java.words("Cancel"), [finish] { finish(SignInOutcome::Cancel); }}}});
}

}  // namespace

GoogleSignInController::GoogleSignInController(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/GoogleSignInController") {
    method("isSignedIn", [this] { return !recall(kAccountKey).empty(); });
    method("getUserId", [this] { return recall(kAccountKey); });
    method("signIn", [this] {
        // Only Success signs in: Cancel and Failure both reach the game as googleSignInFailed.
        signIn(java_, next, "Google", [this](SignInOutcome outcome) { finish(outcome == SignInOutcome::Success); });
    });
    method("signOut", [this] {
        remember(kAccountKey, "");
        java_.postNative("Tessarine.googleSignOutSuccessful");
    });
}

void GoogleSignInController::finish(bool signedIn) {
    if (!signedIn) return java_.callNative("Tessarine.googleSignInFailed");
    // The id is read from `next` as the sign-in ends, not as it begins. It is stored before the
    // report, so that a getUserId called in answer to it finds the account.
    remember(kAccountKey, next.userId);
    java_.callNative("Tessarine.googleSignInSuccessful");
}

QXFacebookCommunicator::QXFacebookCommunicator(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/QXFacebookCommunicator") {
    method("isSessionOpened", [this] { return !recall(kAccountKey).empty(); });
    method("login", [this] { signIn(java_, next, "Facebook", [this](SignInOutcome outcome) { finish(outcome); }); });
    method("logOut", [this] {
        remember(kAccountKey, "");
        report("onLoggedOut");
    });
}

void QXFacebookCommunicator::onProcessStarted() {
    if (const std::string id = recall(kAccountKey); !id.empty()) report("onLoggedIn", id);
}

void QXFacebookCommunicator::finish(SignInOutcome outcome) {
    // `signIn` does not pass `Ask` on, but turns it into the player's Success or Cancel. Failure
    // comes from a script alone.
    switch (outcome) {
        case SignInOutcome::Success:
            remember(kAccountKey, next.userId);
            java_.callNative("QXFacebookCommunicator.onLoggedIn", next.userId);
            break;
        case SignInOutcome::Failure: java_.callNative("QXFacebookCommunicator.onConnectError"); break;
        // A login that the player cancels reports nothing.
        case SignInOutcome::Ask:
        case SignInOutcome::Cancel: break;
    }
}

GoogleGamesController::GoogleGamesController(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/GoogleGamesController") {
    recorded<std::string>("sReportAchievement");
    method("sReportSavedAchievements", [this](Text) { return acceptsBatches; });
}

void GoogleGamesController::onProcessStarted() {
    // Success and Ask report true, Cancel and Failure false.
    report("googleApiConnectionCallback", outcome == SignInOutcome::Success || outcome == SignInOutcome::Ask);
}

}  // namespace host::java
