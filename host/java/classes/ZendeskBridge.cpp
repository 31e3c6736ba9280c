/*
 * Shows the support screen as dialogs: `open` parses what the game sent into a request and leads
 * to the help centre or straight to the ticket form. The help centre passes the same request on to
 * the form. What the player sends from there is kept in `sent`, and a last dialog thanks her.
 */
#include "host/java/classes/ZendeskBridge.h"

#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "host/java/Dialogs.h"

namespace host::java {
namespace {

const StandInClass::Registration<ZendeskBridge> registration;

}  // namespace

ZendeskBridge::ZendeskBridge(JavaSide& java) : StandInClass(java, "io/corvane/support/ZendeskBridge") {
    addMethod("collectDeviceInfo", {"()Ljava/lang/String;", [this](const JavaArguments&) -> JavaValue {
                                        // An empty value goes back as Java's null, not as an empty
                                        // string.
                                        if (deviceInfo.empty()) return {};
                                        return deviceInfo;
                                    }});
    method("open", [this](Text session, Text ticket, bool helpCenter, int64_t handle) {
        if (failsToShow) {
            report("nativeOnOpenResult", handle, false);
            // True here too: whether the screen came up is told by the report, which carries the
            // caller's `handle` back, not by the return value.
            return true;
        }
        // A text that does not parse as a JSON map counts as an empty one, so the form still
        // opens, with no subject and without the line for the email.
        Request request{.session = orvautils::json::toValueMap(session).value_or(engine::ValueMap()),
                        .ticket = orvautils::json::toValueMap(ticket).value_or(engine::ValueMap())};
        helpCenter ? showHelpCenter(std::move(request)) : showTicketForm(std::move(request));
        report("nativeOnOpenResult", handle, true);
        return true;
    });
}

// The help centre's front page, with the way to the ticket form.
void ZendeskBridge::showHelpCenter(Request request) {
    // The button keeps its own copy of the request, since it is pressed after this call has
    // returned.
    java_.dialogs().show(
        {.kind = "support",
         .title = java_.words("Help Centre"),
         .message = java_.words("How can we help? Search the answers to what players ask most, or "
                                "write to us."),
         .buttons = {{java_.words("Contact Us"), [this, request] { showTicketForm(request); }}, {java_.words("Close")}},
         .backButton = 1});
}

// The form that a phone shows, filled in as the game asked: the player writes what happened in its box, and the rest
// goes with it. It sends nothing until she has written something.
void ZendeskBridge::showTicketForm(Request request) {
    const std::string subject = stringForKey(request.ticket, "subject");
    const std::string email = stringForKey(request.session, "email");
    // Only the number of fields is shown to the player, not what they hold.
    const std::size_t details = valueVectorForKey(request.ticket, "fields").size();
    std::string form = java_.words("Subject: {}", subject);
    if (!email.empty()) form += "\n" + java_.words("Your email: {}", email);
    if (details > 0) form += "\n" + java_.words("Sent with your message: {} details of your game and phone.", details);
    form += "\n\n" + java_.words("How can we help?");

    // Holds copies of the subject and email, because it runs when the player sends, long after
    // `request` is gone.
    const auto send = [this, subject, email](const std::string& written) {
        sent.push_back({.subject = subject, .email = email, .message = written});
        java_.dialogs().show({.kind = "support",
                              .title = java_.words("Request sent"),
                              .message = email.empty()
                                             ? java_.words("Thank you! We will answer you here, in the help centre.")
                                             : java_.words("Thank you! We will answer you at {}.", email),
                              .buttons = {{java_.words("Close")}},
                              .backButton = 0});
    };
    // Button 0, "Close", is also the back key's, so leaving the form that way sends nothing. Only
    // "Send" hands the box's text to `send`.
    java_.dialogs().show({.kind = "support",
                          .title = java_.words("Contact Us"),
                          .message = std::move(form),
                          .buttons = {{java_.words("Close")}, {.text = java_.words("Send"), .sends = send}},
                          .box = java_.words("Tell us what happened, and what you were doing just before."),
                          .backButton = 0});
}

}  // namespace host::java
