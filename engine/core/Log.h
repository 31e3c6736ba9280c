#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

// The log, for any thread. An error is something that a developer must mend, such as a missing picture or layout node:
// a test of the whole game fails on one that it did not expect. What a player's phone may rightly meet is a warning.
// Include this in sources only.

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends all lines to the sink, one call at a time. An empty sink restores the default, which writes warnings and
/// errors to standard error.
void setLogSink(LogSink sink);

namespace detail {
void log(LogLevel level, fmt::string_view format, fmt::format_args args);
[[noreturn]] void logFatal(fmt::string_view format, fmt::format_args args);
}  // namespace detail

template <class... Args>
void logInfo(fmt::format_string<const Args&...> format, const Args&... args) {
    detail::log(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    detail::log(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<const Args&...> format, const Args&... args) {
    detail::log(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Ends the program. For a broken promise in the code, never for bad input.
template <class... Args>
[[noreturn]] void logFatal(fmt::format_string<const Args&...> format, const Args&... args) {
    detail::logFatal(format, fmt::make_format_args(args...));
}

}  // namespace engine
