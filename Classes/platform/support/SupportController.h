#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/support/IKeyValueStore.h"

namespace corvane::support {

enum class LogLevel { Warning = 0, Error = 1 };

using LogSink = std::function<void(LogLevel, const std::string& message)>;

/// The front of the customer-support library, which opens the platform's help desk over the game.
class SupportController {
public:
    /// True when the configuration was accepted. Set the callbacks after this.
    static bool init(std::string_view configuration, std::unique_ptr<IKeyValueStore> store, LogSink log);

    static void setOnNativeUiShown(std::function<void()> callback);
    static void setOnNativeUiFailed(std::function<void()> callback);
};

}  // namespace corvane::support
