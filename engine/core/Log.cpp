/*
 * Formats each line and hands it to the one sink under a lock, or to standard error when there is
 * none. Fatal lines bypass the sink and abort the process.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace engine {
namespace {

// Recursive, so that a sink may itself log on the same thread without a deadlock.
std::recursive_mutex sinkMutex;
LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void detail::log(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Formatted before the lock is taken, so that threads wait only for the sink.
    const std::string line = fmt::vformat(format, args);
    std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else if (level != LogLevel::Info) {
        std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "warning", line.c_str());
    }
}

void detail::logFatal(fmt::string_view format, fmt::format_args args) {
    std::fprintf(stderr, "fatal: %s\n", fmt::vformat(format, args).c_str());
    std::abort();
}

}  // namespace engine
