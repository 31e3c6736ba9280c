#pragma once

#include <string>

#include "host/java/StandInClass.h"

namespace host::java {

/// The phone's customer-support screen: the ticket form, or the help centre. It is a page over the game, and reports
/// in a later frame whether it came up. `java.calls("ZendeskBridge.open")` holds the session and ticket texts that it
/// was opened with.
class ZendeskBridge : public StandInClass {
public:
    explicit ZendeskBridge(JavaSide& java);

    /// The device facts as JSON, or null when empty.
    std::string deviceInfo =
        R"({"batteryPercent":82,"batteryStatus":"charging","deviceModel":"Desktop","networkType":"wifi",)"
        R"("totalBytes":68719476736,"freeBytes":21474836480,"carrierName":"","osVersion":"Linux"})";
    /// The screen takes the request, but then fails to come up.
    bool failsToShow = false;
};

}  // namespace host::java
