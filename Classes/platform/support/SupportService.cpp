/*
 * Carries a support request from the caller to the platform's provider. `init` must accept a
 * configuration before `open` goes further; `open` then checks the stored address, applies the
 * time gate, builds ticket and session and hands them over. A refusal comes back at once as false,
 * while a later failure arrives through the result callback, which lifts the gate and tells the
 * listeners.
 */
#include "platform/support/SupportService.h"

#include "platform/support/EmailAddress.h"
#include "platform/support/SupportContext.h"

namespace corvane::support {
namespace {

constexpr std::string_view kEmailKey = "orvalo_support_email";
constexpr std::string_view kUnknownPlayer = "Unknown player";
// Far enough back for the first open to pass the gate: at clock 0 the difference is 1e9 seconds.
constexpr double kNeverOpened = -1e9;
/// A second tap within this many seconds of an open is taken as handled.
constexpr double kOpenGate = 1.0;

}  // namespace

SupportService::SupportService(std::unique_ptr<IKeyValueStore> store, std::unique_ptr<ISupportProvider> provider,
                               LogSink logSink, Clock clock)
    : store_(std::move(store)),
      provider_(std::move(provider)),
      logSink_(std::move(logSink)),
      clock_(std::move(clock)),
      lastOpenTime_(kNeverOpened) {}

SupportService::~SupportService() {
    aliveToken_.reset();
}

bool SupportService::init(const std::string& configuration) {
    // Cleared first, so that a rejected text also ends the use of a configuration accepted
    // earlier.
    initialised_ = false;
    if (!provider_) {
        log(LogLevel::Error, "no platform provider");
        return false;
    }
    ConfigParseResult parsed = parseSupportConfig(configuration);
    if (!parsed.ok) {
        log(LogLevel::Error, "config rejected: " + parsed.error);
        return false;
    }
    config_ = std::move(parsed.config);
    initialised_ = true;
    return true;
}

bool SupportService::hasEmail() const {
    // The stored text is validated on each call, so the empty string of a missing key counts as no
    // address.
    return isValidEmail(store_->getString(std::string(kEmailKey)));
}

bool SupportService::setEmail(const std::string& email) {
    const std::string normalised = normalizeEmail(email);
    if (!isValidEmail(normalised)) {
        log(LogLevel::Warning, "rejected email " + maskEmail(normalised));
        return false;
    }
    store_->setString(std::string(kEmailKey), normalised);
    return true;
}

bool SupportService::open(const SupportContext& context, bool helpCenter, std::function<void()> onFailed) {
    if (!initialised_) {
        log(LogLevel::Error, "open called before a successful init");
        return false;
    }
    const std::string email = store_->getString(std::string(kEmailKey));
    if (!isValidEmail(email)) {
        log(LogLevel::Error, "open called without a valid email; call hasEmail() first");
        return false;
    }
    const double now = clock_ ? clock_() : 0;
    // After an open at 10.0, a call at 10.6 is ignored and one at 11.0 passes, since 1.0 is not
    // less than the gate. The answer is true because callers take false as the sign to start their
    // own fallback.
    if (now - lastOpenTime_ < kOpenGate) {
        log(LogLevel::Warning, "open ignored: second call within one second");
        return true;
    }

    const std::string platform = provider_->platformName();
    std::map<std::string, std::string> device = formatDeviceInfo(provider_->collectDeviceInfo());
    // Set after the device values, so it replaces a "platform" entry among them; a context field
    // of that name still wins in `buildTicket`.
    device["platform"] = platform;
    TicketBuildResult ticket = buildTicket(config_, platform, device, context);
    warnOnce(ticket.keysWithoutFieldId);

    ProviderSession session{
        .url = config_.url,
        .appId = config_.appId,
        .clientId = config_.clientId,
        .name = userName.empty() ? std::string(kUnknownPlayer) : userName,
        .email = email,
    };
    auto result = [this, alive = std::weak_ptr<bool>(aliveToken_), onFailed](bool shown) {
        if (shown || alive.expired()) return;
        onOpenFailedLater(onFailed);
    };
    // A refusal leaves the gate as it was, so the caller may try again at once. `result` does not
    // run in that case, so the caller learns of the failure from the return value alone.
    if (!provider_->open(std::move(session), std::move(ticket.request), helpCenter, std::move(result))) {
        log(LogLevel::Error, "provider failed to open the support screen");
        return false;
    }
    lastOpenTime_ = now;
    // Runs once the provider has accepted the request; `onNativeUiFailed` may still follow if the
    // screen then fails to come up.
    if (onNativeUiShown) onNativeUiShown();
    return true;
}

void SupportService::log(LogLevel level, const std::string& message) const {
    if (logSink_) logSink_(level, message);
}

void SupportService::warnOnce(const std::vector<std::string>& keysWithoutFieldId) {
    for (const std::string& key : keysWithoutFieldId) {
        // `insert` reports true just for a new key, so a key is warned about once in the service's
        // life; `init` does not clear the set.
        if (warnedKeys_.insert(key).second) {
            log(LogLevel::Warning, "no field ID for key \"" + key + "\"; value not sent");
        }
    }
}

void SupportService::onOpenFailedLater(const std::function<void()>& onFailed) {
    log(LogLevel::Error, "provider failed to open the support screen asynchronously");
    // Reset before the callbacks run, so that a retry they start is not taken for a second tap.
    lastOpenTime_ = kNeverOpened;
    if (onNativeUiFailed) onNativeUiFailed();
    if (onFailed) onFailed();
}

}  // namespace corvane::support
