/*
 * Shows the survey wall as a dialog and tells the game when it opens and when it goes. Both
 * buttons end in the same dismissal report, which the survey button precedes with a call to
 * `onPaid`.
 */
#include "host/java/classes/TapResearchController.h"

#include <fmt/format.h>

#include "host/java/Dialogs.h"

namespace host::java {
namespace {

const StandInClass::Registration<TapResearchController> registration;

}  // namespace

TapResearchController::TapResearchController(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/TapResearchController") {
    constant("isSurveyAvailable", true);
    method("showSurvey", [this] {
        const auto dismissed = [this] { report("tapResearchContentDismissed"); };
        const auto taken = [this, dismissed] {
            // Paid before the dismissal is reported, so that whatever the game does on hearing of
            // it comes after the payment.
            if (onPaid) onPaid(payout);
            dismissed();
        };
        java_.dialogs().show(
            {.kind = "survey",
             .title = java_.words("Surveys"),
             .message = java_.words("On a phone, a wall of surveys would open here. One pays {} gems.", payout),
             .buttons = {{java_.words("Take a survey"), taken}, {java_.words("Close"), dismissed}},
             .backButton = 1});
        report("tapResearchContentShown");
    });
}

}  // namespace host::java
