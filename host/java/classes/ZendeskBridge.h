#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "host/java/StandInClass.h"

namespace host::java {

/// The phone's customer-support screen: the ticket form, or the help centre, which leads to the form.
/// It is a page over the game, which the back key closes, and reports in a later frame whether it came up.
/// `java.calls("ZendeskBridge.open")` holds the session and ticket texts that it was opened with.
class ZendeskBridge : public StandInClass {
public:
    explicit ZendeskBridge(JavaSide& java);

    /// The device facts as JSON, or null when empty.
    std::string deviceInfo =
        R"({"batteryPercent":82,"batteryStatus":"charging","deviceModel":"Desktop","networkType":"wifi",)"
        R"("totalBytes":68719476736,"freeBytes":21474836480,"carrierName":"","osVersion":"Linux"})";
    /// The screen takes the request, but then fails to come up.
    bool failsToShow = false;

    /// A request that the player sent from the ticket form, with what she wrote in it.
    struct Ticket {
        std::string subject;
        std::string email;
        std::string message;
    };
    /// Each one, oldest first. On a phone they go to the support service.
    std::vector<Ticket> sent;

private:
    /// What the game opened the screen with.
    struct Request {
        engine::ValueMap session;
        engine::ValueMap ticket;
    };
    void showHelpCenter(Request request);
    void showTicketForm(Request request);
};

}  // namespace host::java
