#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/support/IKeyValueStore.h"
#include "platform/support/ISupportProvider.h"
#include "platform/support/SupportConfig.h"
#include "platform/support/SupportLog.h"

namespace corvane::support {

struct SupportContext;

/// Everything the support library keeps while it runs: the accepted configuration, the stored contact address, the
/// player's name, the screen callbacks and the one-second gate on opening. `SupportController` holds the one service.
class SupportService {
public:
    using Clock = std::function<double()>;

    SupportService(std::unique_ptr<IKeyValueStore> store, std::unique_ptr<ISupportProvider> provider, LogSink logSink,
                   Clock clock);
    SupportService(const SupportService&) = delete;
    SupportService& operator=(const SupportService&) = delete;
    /// Open results that arrive later find the service gone and do nothing.
    ~SupportService();

    /// Accepts or rejects the configuration file's text.
    bool init(const std::string& configuration);
    bool initialised() const { return initialised_; }

    /// Whether the stored contact address is valid.
    bool hasEmail() const;
    /// Normalises and stores a valid address; an invalid one is logged masked and changes nothing.
    bool setEmail(const std::string& email);
    /// Opens the ticket form or the help centre. True also for a second call within a second, which is ignored.
    bool open(const SupportContext& context, bool helpCenter, std::function<void()> onFailed);

    void log(LogLevel level, const std::string& message) const;

    std::string userName;
    std::function<void()> onNativeUiShown;
    /// Runs when the screen, once accepted, fails to come up; on the thread that reports it.
    std::function<void()> onNativeUiFailed;

private:
    void warnOnce(const std::vector<std::string>& keysWithoutFieldId);
    void onOpenFailedLater(const std::function<void()>& onFailed);

    std::unique_ptr<IKeyValueStore> store_;
    std::unique_ptr<ISupportProvider> provider_;
    LogSink logSink_;
    Clock clock_;
    bool initialised_ = false;
    SupportConfig config_;
    std::set<std::string> warnedKeys_;
    /// Written by a late failure on the Java side's thread too.
    std::atomic<double> lastOpenTime_;
    std::shared_ptr<bool> aliveToken_ = std::make_shared<bool>(true);
};

}  // namespace corvane::support
