/*
 * Asks the player for consent in a dialog and passes the answer to native code. Both screens go
 * through `ask`, which builds the names of its reports from the screen's name. The answer is
 * stored as text under one key, where empty means not answered yet, so a reset brings the notice
 * back.
 */
#include "host/java/classes/ConsentController.h"

#include "host/java/Dialogs.h"

namespace host::java {
namespace {

constexpr const char* kKind = "consent";
constexpr const char* kAnswerKey = "answer";

const StandInClass::Registration<ConsentController> registration;

}  // namespace

ConsentController::ConsentController(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/ConsentController") {
    method("showConsentNotice", [this] {
        if (required && recall(kAnswerKey).empty()) {
            ask("Notice", "Your privacy");
        } else {
            // With nothing to ask, the notice counts as closed at once, without an answer being
            // reported.
            report("onConsentNoticeClosed");
        }
    });
    method("showConsentPreferences", [this] { ask("Preferences", "Privacy preferences"); });
    method("hideUI", [this] { java_.dialogs().dismiss(kKind); });
    method("resetConsentPreferences", [this] { remember(kAnswerKey, ""); });
}

void ConsentController::onProcessStarted() {
    report("setConsentRequired", required);
}

void ConsentController::ask(const std::string& screen, std::string title) {
    // Makes the click handler of one button. Agreeing to the notice stores "1", then reports
    // `onConsentNoticeAnswered` with 1 and `onConsentNoticeClosed`. A refusal stores "0", which is
    // not empty and so counts as answered too.
    auto answer = [this, screen](int code) {
        return [this, screen, code] {
            remember(kAnswerKey, std::to_string(code));
            report("onConsent" + screen + "Answered", code);
            report("onConsent" + screen + "Closed");
        };
    };
    java_.dialogs().show(
        {.kind = kKind,
         .title = java_.words(title),
         .message = java_.words("May Lumiq and its partners use data from this phone to choose ads "
                                "and to learn how the game is played?"),
         .buttons = {{java_.words("Disagree"), answer(kDisagreed)}, {java_.words("Agree"), answer(kAgreed)}}});
    report("onConsent" + screen + "Opened");
}

}  // namespace host::java
