#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/support/IKeyValueStore.h"
#include "platform/support/SupportLog.h"

namespace corvane::support {

struct SupportContext;

/// The front of the customer-support library, which opens the platform's native support screen over the game: a
/// ticket form prefilled from the configuration, the caller's context and the device, or the help centre. The player's
/// contact address is asked for once and kept on the device. Main thread only.
///
///     if (!SupportController::isAvailable()) return openOwnEmailRoute();
///     if (!SupportController::hasEmail()) return askForAddress();  // then setEmail
///     SupportController::setUser(name);
///     if (!SupportController::openTicket(context, openOwnEmailRoute)) openOwnEmailRoute();
class SupportController {
public:
    /// Replaces the service; true when the configuration was accepted. An empty sink writes to the platform's log.
    /// Set the callbacks after this.
    static bool init(const std::string& configuration, std::unique_ptr<IKeyValueStore> store, LogSink log);
    /// A configuration has been accepted.
    static bool isAvailable();

    static void setUser(const std::string& name);
    static bool hasEmail();
    /// False, keeping what was stored, when the address is not valid once normalised.
    static bool setEmail(const std::string& email);
    static bool isValidEmail(const std::string& text);
    static std::string normalizeEmail(const std::string& text);

    /// Run when a native screen has opened over the game, and when one that was accepted failed to come up (on the
    /// thread that reports it).
    static void setOnNativeUiShown(std::function<void()> callback);
    static void setOnNativeUiFailed(std::function<void()> callback);

    /// False when the screen cannot be opened; `onFailed` runs, on the reporting thread, when it fails later.
    static bool openTicket(const SupportContext& context, std::function<void()> onFailed);
    static bool openHelpCenter(const SupportContext& context, std::function<void()> onFailed);
};

}  // namespace corvane::support
