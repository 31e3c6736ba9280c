/*
 * Holds the one `SupportService` and passes the static calls on to it. `init` makes the service;
 * before that, and after the unload hook has reset it, calls that need it return false or do
 * nothing. The address helpers use the free functions and work without a service.
 */
#include "platform/support/SupportController.h"

#include "engine/core/Clock.h"
#include "engine/jni/UnloadHook.h"
#include "platform/support/EmailAddress.h"
#include "platform/support/SupportLog.h"
#include "platform/support/SupportService.h"
#include "platform/support/jni/Log.h"

namespace corvane::support {
namespace {

constexpr const char* kLogTag = "CorvaneSupport";

// A function-local static is built on the first call, so it does not depend on the order in which
// static objects are initialised.
std::unique_ptr<SupportService>& service() {
    static std::unique_ptr<SupportService> current;
    return current;
}

/// A new process starts without one.
const engine::UnloadHook endService([] { service().reset(); });

void writeToPlatformLog(LogLevel level, const std::string& message) {
    using core::log::log_level;
    // The message goes in as an argument, not as the format, so a percent sign in it is printed as
    // it stands.
    core::log::log_message(level == LogLevel::Error ? log_level::error : log_level::warning, kLogTag, "%s",
                           message.c_str());
}

/// The device's monotonic clock, in seconds.
double steadySeconds() {
    return engine::Clock::monotonic();
}

}  // namespace

bool SupportController::init(const std::string& configuration, std::unique_ptr<IKeyValueStore> store, LogSink log) {
    // Settled before anything else because the error paths below call `log` directly, and calling
    // an empty `std::function` throws.
    if (!log) log = writeToPlatformLog;
    // The old service goes before the new input is checked, so a failed `init` leaves no earlier
    // configuration in use. The user name and callbacks set on it are lost too.
    service().reset();
    if (!store) {
        log(LogLevel::Error, "init called without a key-value store");
        return false;
    }
    service() = std::make_unique<SupportService>(std::move(store), createPlatformProvider(), log, steadySeconds);
    // The service already exists here, so after an empty text the address can still be read and
    // stored, while `isAvailable` and both open calls return false.
    if (configuration.empty()) {
        log(LogLevel::Error, "config text is empty");
        return false;
    }
    return service()->init(configuration);
}

bool SupportController::isAvailable() {
    return service() && service()->initialised();
}

void SupportController::setUser(const std::string& name) {
    if (service()) service()->userName = name;
}

bool SupportController::hasEmail() {
    return service() && service()->hasEmail();
}

bool SupportController::setEmail(const std::string& email) {
    return service() && service()->setEmail(email);
}

bool SupportController::isValidEmail(const std::string& text) {
    // Normalised first, as `setEmail` does, so both give the same verdict on an address with white
    // space around it.
    return support::isValidEmail(support::normalizeEmail(text));
}

std::string SupportController::normalizeEmail(const std::string& text) {
    return support::normalizeEmail(text);
}

void SupportController::setOnNativeUiShown(std::function<void()> callback) {
    if (service()) service()->onNativeUiShown = std::move(callback);
}

void SupportController::setOnNativeUiFailed(std::function<void()> callback) {
    if (service()) service()->onNativeUiFailed = std::move(callback);
}

bool SupportController::openTicket(const SupportContext& context, std::function<void()> onFailed) {
    return service() && service()->open(context, /*helpCenter=*/false, std::move(onFailed));
}

bool SupportController::openHelpCenter(const SupportContext& context, std::function<void()> onFailed) {
    return service() && service()->open(context, /*helpCenter=*/true, std::move(onFailed));
}

}  // namespace corvane::support
