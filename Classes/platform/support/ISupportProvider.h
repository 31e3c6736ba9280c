#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/support/DeviceInfo.h"
#include "platform/support/Ticket.h"

namespace corvane::support {

/// How the support library reaches the platform's native support screen.
class ISupportProvider {
public:
    /// Whether the screen came up. Runs once, on whichever thread the platform reports from.
    using OpenResult = std::function<void(bool shown)>;

    virtual ~ISupportProvider() = default;

    /// Stands in for "{platform}" and fills the ticket's "platform" key.
    virtual std::string platformName() = 0;
    /// The defaults of `RawDeviceInfo` where the platform tells nothing.
    virtual RawDeviceInfo collectDeviceInfo() = 0;
    /// True when the platform has taken the request; `result` then runs once later. On false it never runs.
    virtual bool open(ProviderSession session, TicketRequest ticket, bool helpCenter, OpenResult result) = 0;
};

/// The provider of this platform, which talks to the app's Java side.
std::unique_ptr<ISupportProvider> createPlatformProvider();

}  // namespace corvane::support
