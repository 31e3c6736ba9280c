#include "host/java/classes/ZendeskBridge.h"

#include <fmt/format.h>

#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "host/java/Dialogs.h"

namespace host::java {
namespace {

const StandInClass::Registration<ZendeskBridge> registration;

}  // namespace

ZendeskBridge::ZendeskBridge(JavaSide& java) : StandInClass(java, "io/corvane/support/ZendeskBridge") {
    addMethod("collectDeviceInfo", {"()Ljava/lang/String;", [this](const JavaArguments&) -> JavaValue {
                                        if (deviceInfo.empty()) return {};
                                        return deviceInfo;
                                    }});
    method("open", [this](Text session, Text ticket, bool helpCenter, int64_t handle) {
        if (failsToShow) {
            report("nativeOnOpenResult", handle, false);
            return true;
        }
        Request request{.session = orvautils::json::toValueMap(session).value_or(engine::ValueMap()),
                        .ticket = orvautils::json::toValueMap(ticket).value_or(engine::ValueMap())};
        helpCenter ? showHelpCenter(std::move(request)) : showTicketForm(std::move(request));
        report("nativeOnOpenResult", handle, true);
        return true;
    });
}

// The help centre's front page, with the way to the ticket form.
void ZendeskBridge::showHelpCenter(Request request) {
    java_.dialogs().show({.kind = "support",
                          .title = "Help Center",
                          .message = "How can we help? Search the answers to what players ask most, or write to us.",
                          .buttons = {{"Contact Us", [this, request] { showTicketForm(request); }}, {"Close"}},
                          .backButton = 1});
}

// The form that a phone shows, filled in as the game asked: the player writes what happened, and the rest goes with it.
void ZendeskBridge::showTicketForm(Request request) {
    const std::string email = stringForKey(request.session, "email");
    const std::size_t details = valueVectorForKey(request.ticket, "fields").size();
    std::string form = fmt::format("Subject: {}\n", stringForKey(request.ticket, "subject"));
    if (!email.empty()) form += fmt::format("Your email: {}\n", email);
    form += "\nHow can we help?\nTell us what happened, and what you were doing just before.";
    if (details > 0) form += fmt::format("\n\nSent with your message: {} details of your game and phone.", details);

    java_.dialogs().show(
        {.kind = "support",
         .title = "Contact Us",
         .message = std::move(form),
         .buttons = {{"Close"},
                     {"Send",
                      [this, email] {
                          java_.dialogs().show(
                              {.kind = "support",
                               .title = "Request sent",
                               .message = email.empty() ? "Thank you! We will answer you here, in the help centre."
                                                        : fmt::format("Thank you! We will answer you at {}.", email),
                               .buttons = {{"Close"}},
                               .backButton = 0});
                      }}},
         .backButton = 0});
}

}  // namespace host::java
