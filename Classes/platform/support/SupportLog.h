#pragma once

#include <functional>
#include <string>

namespace corvane::support {

enum class LogLevel { Warning = 0, Error = 1 };

/// Where the support library's messages go. None of them is shown to the player.
using LogSink = std::function<void(LogLevel, const std::string& message)>;

}  // namespace corvane::support
